// Renderers: sprite geometry and bounds, materials shared and per
// instance, sorting layers, the pick-order seam, lines, particles, world
// text, placeholder looks and the skeleton stand-in's label.
#include <gtest/gtest.h>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PickOrder.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Placeholder.h"
#include "engine/render/RenderList.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "support/TestRuntime.h"

using namespace eng;

namespace {

// Builds small scenes through the engine's public calls and checks what each renderer reports
// about itself and what it hands over for drawing. A test adds a component to a new object, sets
// its fields, then either reads bounds and state directly or calls RenderList::Build and looks up
// the resulting DrawItem with Find. Build takes a picture of the scene at that moment, so the
// tests build and look up again after a change. Points, sizes and colours of lines sit in arrays
// of the list that an item indexes through firstPoint. Particle tests move time only through the
// runtime's step calls.
SpritePtr Sprite100(int w, int h, Vector2 pivot = {0.5f, 0.5f}) {
    // No pixels-per-unit value is passed, so the default of 100 applies: a 200 x 100 pixel rect
    // gives a sprite of 2 x 1 units.
    return Sprite::Create(Texture2D::Create(w, h), Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), pivot);
}

class RendererTest : public test::RuntimeTest {
protected:
    // Creates an object of its own for each component. The position is set before the component is
    // added, so whatever the component does on awake already sees its final place.
    template <class T>
    T* Add(const char* name, Vector3 at = {}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->AddComponent<T>();
    }
};

TEST_F(RendererTest, SpriteSizeAndBoundsFollowPivotPlacementAndFlip) {
    auto* r = Add<SpriteRenderer>("s", {1, 2, 3});
    r->SetSprite(Sprite100(200, 100, {0, 0}));  // 2 x 1 units, pivot lower-left
    EXPECT_EQ(r->sprite()->size(), Vector2(2, 1));
    Bounds lb = r->localBounds();
    // With the pivot at the lower-left corner the sprite spans 0..2 by 0..1 locally, so its centre
    // lies half a size away from the object's origin.
    EXPECT_EQ(lb.center, Vector3(1, 0.5f, 0));
    Bounds b = r->bounds();
    EXPECT_EQ(b.min(), Vector3(1, 2, 3));
    EXPECT_EQ(b.max(), Vector3(3, 3, 3));
    EXPECT_TRUE(b.Contains({2, 2.5f, 3}));
    r->SetFlipX(true);  // mirrored about the pivot
    // Flipping turns the local span 0..2 into -2..0; adding the object's x of 1 gives -1..1. The
    // object itself does not move.
    EXPECT_EQ(r->bounds().min(), Vector3(-1, 2, 3));
    r->transform()->SetLocalScale({2, 2, 1});
    r->transform()->SetEulerAngles({0, 0, 90});
    // Scale 2 makes the 2 x 1 sprite 4 x 2, and the quarter turn swaps the sides to 2 x 4. The
    // comparison is approximate because the rotation leaves small rounding errors.
    Bounds rotated = r->bounds();
    EXPECT_NEAR(rotated.size().x, 2, 1e-4);
    EXPECT_NEAR(rotated.size().y, 4, 1e-4);
}

TEST_F(RendererTest, SlicedModeDrawsAtItsOwnSize) {
    auto tex = Texture2D::Create(100, 100);
    auto* r = Add<SpriteRenderer>("bar");
    // The sprite has 100 pixels per unit and borders of 10, 20, 30 and 40 pixels. The checks below
    // show that the first is the left border and the last the top one.
    r->SetSprite(Sprite::Create(tex, Rect(0, 0, 100, 100), {0.5f, 0.5f}, 100, {10, 20, 30, 40}));
    EXPECT_EQ(r->size(), Vector2(1, 1));
    r->SetDrawMode(SpriteDrawMode::Sliced);
    r->SetSize({3, 0.5f});
    EXPECT_EQ(r->size(), Vector2(3, 0.5f));
    EXPECT_EQ(r->bounds().size(), Vector3(3, 0.5f, 0));
    RenderList list;
    list.Build(nullptr);
    const DrawItem* item = list.Find(r);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, DrawKind::Sliced);
    // The rect starts at minus size times pivot: -3 * 0.5 = -1.5 and -0.5 * 0.5 = -0.25.
    EXPECT_EQ(item->localRect, Rect(-1.5f, -0.25f, 3, 0.5f));
    // The border is given twice in different measures: 10 pixels / 100 per unit = 0.1 units for
    // the geometry, and 40 of 100 texture pixels = 0.4 for the texture coordinates.
    EXPECT_FLOAT_EQ(item->border.left, 0.1f);
    EXPECT_FLOAT_EQ(item->uvBorder.top, 0.4f);
    r->SetDrawMode(SpriteDrawMode::Simple);  // back to the sprite's size
    EXPECT_EQ(r->size(), Vector2(1, 1));
}

TEST_F(RendererTest, InstanceMaterialIsMadeOnceAndLeavesTheSharedOneAlone) {
    auto shared = Material::Create("Effects/LiquidFill");
    auto* a = Add<SpriteRenderer>("a");
    auto* b = Add<SpriteRenderer>("b");
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
    // The first call to material() makes the renderer's own copy; sharedMaterial() above only
    // reads and makes none.
    const MaterialPtr& own = a->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->material(), own);  // the same copy every time
    EXPECT_EQ(own->name, shared->name + " (Instance)");
    own->SetFloat("Process", 0.25f);
    // The shared material still gives 1.0, a value this test never set, so it is the shader's
    // default. Reading 0.25 here would mean the instance writes through to every other user of the
    // material.
    EXPECT_FLOAT_EQ(shared->GetFloat("Process"), 1.0f);
    EXPECT_EQ(b->sharedMaterial(), shared);
    // Without a material a renderer draws with the default sprite material;
    // its instance is a copy, never the default itself.
    auto* c = Add<SpriteRenderer>("c");
    EXPECT_EQ(c->sharedMaterial(), Material::DefaultSprite());
    c->material()->SetColor(Color::red());
    // The default material is shared by renderers that were given none, so a red here would mean
    // that colouring one sprite had tinted them all.
    EXPECT_EQ(Material::DefaultSprite()->color(), Color::white());
}

TEST_F(RendererTest, MaterialPropertiesReadBackAndHasPropertyFollowsTheShader) {
    auto m = Material::Create("Scratch/Brush");
    EXPECT_TRUE(m->HasProperty("_BlendOpValue"));
    EXPECT_TRUE(m->HasProperty("_MainTex"));
    EXPECT_FALSE(m->HasProperty("_SourceTex"));
    m->SetInt("_BlendOpValue", 2);
    EXPECT_EQ(m->GetInt("_BlendOpValue"), 2);
    // Whole numbers and floats share one store under the property's name, so a value written as an
    // int can be read as a float.
    EXPECT_FLOAT_EQ(m->GetFloat("_BlendOpValue"), 2.0f);
    m->SetFloat("_Unknown", 3);  // stored, though this shader has no such property
    EXPECT_FLOAT_EQ(m->GetFloat("_Unknown"), 3.0f);
    EXPECT_FALSE(m->HasProperty("_Unknown"));
    // A shader the engine does not model keeps what it is given.
    auto content = Material::Create("Custom/Belt");
    // For this shader HasProperty depends on what has been set: false before SetInt and true after
    // it. For "Scratch/Brush" above, setting an unknown name does not change the answer.
    EXPECT_FALSE(content->HasProperty("_IndexScroll"));
    content->SetInt("_IndexScroll", 1);
    EXPECT_TRUE(content->HasProperty("_IndexScroll"));
    content->SetTextureOffset("_MainTex", {0.5f, 0});
    // mainTextureOffset() and the "_MainTex" entry are the same value. Setting the offset leaves
    // the scale at its default of (1, 1).
    EXPECT_EQ(content->mainTextureOffset(), Vector2(0.5f, 0));
    EXPECT_EQ(content->GetTextureScale("_MainTex"), Vector2(1, 1));
    EXPECT_EQ(content->GetColor("_Missing"), Color::clear());
    // The version must rise when a property changes, so that whoever remembers an earlier version
    // can tell that the material is no longer the same.
    uint64_t v = content->version();
    content->SetFloat("_Space", 2);
    EXPECT_GT(content->version(), v);
}

TEST_F(RendererTest, SortingLayersByNameAndPickOrderSeam) {
    SortingLayer::SetLayers({"Default", "Item"});
    auto* low = Add<SpriteRenderer>("low");
    auto* high = Add<SpriteRenderer>("high");
    low->SetSortingLayerName("Item");
    low->SetSortingOrder(7);
    EXPECT_EQ(low->sortingLayerName(), "Item");
    high->SetSortingLayerName("Item");
    high->SetSortingOrder(9);
    // Both sprites are on the same layer, so the order within the layer decides: 7 sorts below 9.
    EXPECT_LT(PickOrder::SortingOf(*low->gameObject()), PickOrder::SortingOf(*high->gameObject()));
    EXPECT_EQ(PickOrder::SortingOf(*high->gameObject()).order, 9);
    EXPECT_EQ(PickOrder::SortingOf(*high->gameObject()).layer, SortingLayer::GetLayerValueFromName("Item"));
    GameObject* plain = GameObject::Create("plain");
    // An object without a renderer gets the default key instead of failing, so picking can compare
    // it with the others.
    EXPECT_EQ(PickOrder::SortingOf(*plain), SortingKey{});
    // An unknown name becomes a new layer above the others.
    low->SetSortingLayerName("New Layer 4");
    EXPECT_EQ(low->sortingLayerName(), "New Layer 4");
    EXPECT_GT(SortingLayer::GetLayerValueFromName("New Layer 4"), SortingLayer::GetLayerValueFromName("Item"));
    // An id that belongs to no layer reads as "Default", unlike an unknown name, which creates a
    // layer.
    EXPECT_EQ(SortingLayer::IDToName(12345), "Default");
}

TEST_F(RendererTest, LinePointsWidthsAndBounds) {
    // The object stands at x = 10 while the points are given in world space, the default. The
    // first build must therefore leave them where they are, and only the later switch to local
    // space adds the 10.
    auto* line = Add<LineRenderer>("line", {10, 0, 0});
    line->SetPositionCount(2);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {4, 0, 0});
    line->widthMultiplier = 0.3f;
    line->SetPosition(5, {1, 1, 1});  // out of range: refused
    EXPECT_TRUE(rt.LogContains("out of bounds"));
    EXPECT_EQ(line->GetPosition(1), Vector3(4, 0, 0));
    line->startColor = Color(1, 0, 0, 1);
    line->endColor = Color(0, 0, 1, 1);
    RenderList list;
    list.Build(nullptr);
    const DrawItem* item = list.Find(line);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, DrawKind::Line);
    ASSERT_EQ(item->pointCount, 2u);
    // The line's points lie in an array of the list, so the second point is at firstPoint + 1 and
    // not simply at 1.
    EXPECT_EQ(list.points()[item->firstPoint + 1], Vector3(4, 0, 0));
    // The drawn width is widthMultiplier times the width along the line, which is 1 unless
    // changed, so 0.3 comes through as it is.
    EXPECT_FLOAT_EQ(list.pointSizes()[item->firstPoint], 0.3f);
    EXPECT_EQ(list.pointColors()[item->firstPoint + 1], Color(0, 0, 1, 1));
    // Local points move with the object.
    line->useWorldSpace = false;
    list.Build(nullptr);
    // Find is called again because the list has been rebuilt. The point's local x of 4 plus the
    // object's 10 gives 14.
    EXPECT_EQ(list.points()[list.Find(line)->firstPoint + 1], Vector3(14, 0, 0));
    // The bounds include the line's thickness: the end at 14 plus half the width, 0.15, gives
    // 14.15.
    EXPECT_NEAR(line->bounds().max().x, 14.15f, 1e-4);
    line->SetPositionCount(1);  // a single point draws nothing
    list.Build(nullptr);
    EXPECT_EQ(list.Find(line), nullptr);
}

TEST_F(RendererTest, ParticlesPlayStopClearAndLive) {
    auto* ps = Add<ParticleSystem>("fx");
    EXPECT_TRUE(ps->isPlaying());  // plays on awake
    ps->rateOverTime = 20;
    ps->startLifetime = 0.5f;
    ps->duration = 1;
    ps->loop = false;
    rt.StepSeconds(0.25f);
    int alive = ps->particleCount();
    // 20 particles a second over 0.25 seconds make 5, and none has reached its lifetime of 0.5
    // seconds yet. The margin of one allows for how emission falls on frame borders.
    EXPECT_NEAR(alive, 5, 1);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isStopped());  // its particles are still alive
    // Stopping ends only the emission. The step of 0.6 seconds outlasts the 0.5 second lifetime,
    // so even a particle born just before Stop is gone, and only then does isStopped turn true.
    rt.StepSeconds(0.6f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    // Stop and play starts again from the start; Clear empties at once.
    ps->Play();
    EXPECT_FLOAT_EQ(ps->time(), 0.0f);
    rt.StepSeconds(0.2f);
    EXPECT_GT(ps->particleCount(), 0);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(ps->isStopped());
    // A non-looping system ends by itself after its duration.
    ps->Play();
    // The last particles can be born at the end of the 1 second duration and live 0.5 seconds
    // more, so everything is over by 1.5 seconds; 1.6 leaves a little room.
    rt.StepSeconds(1.6f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(RendererTest, ParticleRunsRepeatAndChildrenFollow) {
    auto* parent = Add<ParticleSystem>("parent");
    // The child's object hangs under the parent's transform, which is what makes Stop and Play on
    // the parent reach it.
    GameObject* childObj = GameObject::Create("child", parent->transform());
    auto* child = childObj->AddComponent<ParticleSystem>();
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
    parent->randomSeed = 42;
    // One burst of 7 particles at time 0, so a single frame is enough to have them. The count
    // below is checked as at least 7 because the steady emission may add to the burst.
    parent->bursts = {{0, 7}};
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    rt.StepFrame();
    std::vector<Vector3> first;
    for (const Particle& p : parent->particles()) first.push_back(p.position);
    EXPECT_GE(first.size(), 7u);
    RenderList list;
    list.Build(nullptr);
    const DrawItem* item = list.Find(parent);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->pointCount, parent->particles().size());
    // The same seed gives the same particles.
    auto* again = Add<ParticleSystem>("again");
    // The new system is already playing from awake. It has to be stopped and emptied before the
    // seed is set, so that the run compared below begins with seed 42 and holds no earlier
    // particles.
    again->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    again->randomSeed = 42;
    again->bursts = {{0, 7}};
    again->Play();
    rt.StepFrame();
    ASSERT_GE(again->particles().size(), 7u);
    // Velocities are compared, not positions: the parent's particles have lived one frame longer
    // and have moved further. Index 3 lies inside the burst of 7 in both systems.
    EXPECT_EQ(again->particles()[3].velocity, parent->particles()[3].velocity);
}

TEST_F(RendererTest, WorldTextKeepsStringSizeAnchorAndSorting) {
    auto* t = Add<TextMesh>("counter", {0, 1, 0});
    t->text = "3/10";
    t->fontSize = 20;
    t->anchor = TextAnchor::LowerLeft;
    t->SetSortingOrder(2);
    RenderList list;
    list.Build(nullptr);
    const DrawItem* item = list.Find(t);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, DrawKind::Text);
    EXPECT_EQ(*item->text, "3/10");
    // The font size is scaled by a tenth into world units: 20 becomes 2.0.
    EXPECT_FLOAT_EQ(item->fontSize, 2.0f);
    EXPECT_EQ(item->localRect.x, 0.0f);
    EXPECT_EQ(item->localRect.y, 0.0f);
    EXPECT_EQ(item->sortingOrder, 2);
    // The lower-left anchor puts the start of the text at the object, (0, 1). The tested point is
    // 0.5 to the right and 1 above that, inside text 2 units high.
    EXPECT_TRUE(t->bounds().Contains({0.5f, 2, 0}));
    t->text.clear();
    list.Build(nullptr);
    EXPECT_EQ(list.Find(t), nullptr);
}

TEST_F(RendererTest, MeshRendererDrawsItsFiltersMesh) {
    GameObject* go = GameObject::Create("mesh");
    auto* filter = go->AddComponent<MeshFilter>();
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetSortingLayerName("New Layer 4");
    RenderList list;
    list.Build(nullptr);
    EXPECT_EQ(list.Find(r), nullptr);  // no mesh yet
    // Asking the filter for its mesh yields one that can be filled at once, although none was
    // assigned. The renderer picks it up from the filter on the same object at the next Build.
    const MeshPtr& mesh = filter->mesh();
    mesh->SetVertices({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}});
    EXPECT_TRUE(mesh->SetTriangles({0, 1, 2}));
    // Three vertices allow the indices 0 to 2. The refused call reports false and leaves the three
    // indices set before it in place.
    EXPECT_FALSE(mesh->SetTriangles({0, 1, 3}));  // index past the vertices
    EXPECT_EQ(mesh->triangles().size(), 3u);
    EXPECT_EQ(mesh->bounds().size(), Vector3(2, 1, 0));
    list.Build(nullptr);
    const DrawItem* item = list.Find(r);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->mesh, mesh.get());
    // The layer is compared through its name and not with a fixed number, since the value of a
    // layer made on demand depends on which layers exist already.
    EXPECT_EQ(item->sortingLayerValue, SortingLayer::GetLayerValueFromName("New Layer 4"));
}

TEST_F(RendererTest, PlaceholderSpritesHaveSizeShapeColourAndLabel) {
    SpritePtr s = Placeholder::MakeSprite("Bread", {2, 1}, PlaceholderShape::Ellipse, Color(1, 0.8f, 0.2f, 1));
    EXPECT_NEAR(s->size().x, 2, 1e-5);
    EXPECT_NEAR(s->size().y, 1, 0.01);
    EXPECT_EQ(s->label, "Bread");
    EXPECT_TRUE(s->isPlaceholder);
    const Texture& tex = *s->texture();
    EXPECT_LE(std::max(tex.width(), tex.height()), Placeholder::kMaxTexels);
    EXPECT_EQ(tex.Texel(tex.width() / 2, tex.height() / 2).a, 255);  // centre filled
    EXPECT_EQ(tex.Texel(0, 0).a, 0);                                  // ellipse corner empty
    // The same look shares its picture; the label stays the sprite's own.
    SpritePtr t = Placeholder::MakeSprite("Toast", {2, 1}, PlaceholderShape::Ellipse, Color(1, 0.8f, 0.2f, 1));
    // Size, shape and colour are the same, so the texture is the same object. The label differs
    // without preventing this, because it is kept on the sprite and not in the picture.
    EXPECT_EQ(t->texture(), s->texture());
    EXPECT_EQ(t->label, "Toast");
    // A rectangle fills its corners; a rounded one does not.
    EXPECT_EQ(Placeholder::Coverage(PlaceholderShape::Rectangle, 20, 10, 0, 0), 1.0f);
    EXPECT_LT(Placeholder::Coverage(PlaceholderShape::RoundedRectangle, 20, 10, 0, 0), 0.5f);
    // The arguments after the shape are width, height and the texel. Texel (10, 0) is the middle
    // of the lower edge, away from the rounded corners, so it is fully covered.
    EXPECT_EQ(Placeholder::Coverage(PlaceholderShape::RoundedRectangle, 20, 10, 10, 0), 1.0f);
    // A circle is not stretched to the 20 x 10 box, so the texel at the far left of the middle row
    // stays empty.
    EXPECT_EQ(Placeholder::Coverage(PlaceholderShape::Circle, 20, 10, 0, 5), 0.0f);
    EXPECT_EQ(Placeholder::ColorFor("Bread"), Placeholder::ColorFor("Bread"));
    EXPECT_NE(Placeholder::ColorFor("Bread"), Placeholder::ColorFor("Cheese"));

    GameObject* go = GameObject::Create("Bread");
    SpriteRenderer* r = Placeholder::Attach(*go, "Bread", {2, 1}, PlaceholderShape::Rectangle, Color::green());
    RenderList list;
    list.Build(nullptr);
    const DrawItem* item = list.Find(r);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, DrawKind::Shape);
    EXPECT_EQ(item->shape, PlaceholderShape::Rectangle);
    ASSERT_NE(item->text, nullptr);
    EXPECT_EQ(*item->text, "Bread");
}

TEST_F(RendererTest, SkeletonPlaceholderIsCaptionedWithWhatItIsAndShowsItsAnimationInTheDrawing) {
    auto data = std::make_shared<SkeletonData>();
    data->AddAnimation("Idle", 1.0f);
    data->AddAnimation("Action", 0.5f);
    GameObject* go = GameObject::Create("HeroBones");
    auto* anim = go->AddComponent<SkeletonAnimation>(data);
    // The name and the loop flag are set before Initialize, which starts the animation from them.
    anim->animationName = "Idle";
    anim->loop = true;
    anim->Initialize();
    auto* look = go->AddComponent<SkeletonPlaceholder>();
    look->label = "Hero";
    // The shape, then its state mark in front of it.
    auto itemsOf = [&](const RenderList& list) {
        // The items are copied out, because the mark colour from this first build is compared
        // again after the list has been rebuilt.
        std::vector<DrawItem> out;
        for (const DrawItem& item : list.items())
            if (item.source == look) out.push_back(item);
        return out;
    };
    RenderList list;
    list.Build(nullptr);
    std::vector<DrawItem> idle = itemsOf(list);
    ASSERT_EQ(idle.size(), 2u);
    ASSERT_NE(idle[0].text, nullptr);
    EXPECT_EQ(*idle[0].text, "Hero");
    EXPECT_EQ(idle[1].text, nullptr);
    EXPECT_EQ(look->CurrentAnimation(), "Idle");
    EXPECT_EQ(idle[0].color, SkeletonPlaceholder::ShadeFor(Color::white(), "Idle"));
    EXPECT_EQ(idle[1].color, SkeletonPlaceholder::MarkColorFor("Idle"));

    anim->state().SetAnimation(0, "Action", false);
    // No frame is stepped in between: the placeholder asks for the current animation while the
    // list is being built.
    list.Build(nullptr);
    std::vector<DrawItem> action = itemsOf(list);
    ASSERT_EQ(action.size(), 2u);
    EXPECT_EQ(*action[0].text, "Hero") << "the caption stays whatever plays";
    EXPECT_EQ(look->CurrentAnimation(), "Action");
    EXPECT_NE(action[1].color, idle[1].color) << "another state, another mark";

    // Nothing playing leaves the plain shape without a mark.
    anim->state().ClearTracks();
    list.Build(nullptr);
    std::vector<DrawItem> still = itemsOf(list);
    ASSERT_EQ(still.size(), 1u);
    EXPECT_EQ(still[0].color, Color::white());
    EXPECT_EQ(look->CurrentAnimation(), "");
    // A label that was reset and an empty label are different states: the first falls back to the
    // object's name, the second is used as it is and shows no caption.
    look->label.reset();
    EXPECT_EQ(look->CurrentLabel(), "HeroBones") << "no label: the object's name";
    look->label = "";
    list.Build(nullptr);
    ASSERT_NE(list.Find(look), nullptr);
    EXPECT_EQ(*list.Find(look)->text, "") << "an empty label: no caption";
}

}  // namespace
