// The render list: which renderers are drawn, in which order, with which
// colour and placement.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestRuntime.h"

using namespace eng;

namespace {

// Each call makes a new texture and a new sprite, so two renderers share pixels or sprite state
// only where a test hands them the same pointer. The default of 100 pixels gives a sprite one unit
// wide and centred on its origin, which the placement test further down relies on.
SpritePtr Square(float pixels = 100) {
    auto tex = Texture2D::Create(static_cast<int>(pixels), static_cast<int>(pixels));
    tex->Fill(Color::white());
    return Sprite::Create(tex);
}

class RenderListTest : public test::RuntimeTest {
protected:
    // The position in this array decides which layer is drawn first, so Default is at the back and
    // Top in front. Set before each test because the layers are static state that a test may
    // reorder.
    void SetUp() override { SortingLayer::SetLayers({"Default", "Background", "Item", "Top"}); }

    // Builds a renderer that has something to draw at once. With a parent, z is local to that
    // parent, so the depth used for sorting also depends on where the parent stands.
    SpriteRenderer* Make(const std::string& name, const char* layer, int order, float z = 0,
                         Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetLocalPosition({0, 0, z});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(Square());
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        return r;
    }

    // Reads the items in draw order, back to front, so a test can compare the whole order in one
    // go. Masks are kept in a list of their own and do not show up here.
    std::vector<std::string> Names(const RenderList& list) const {
        std::vector<std::string> out;
        for (const DrawItem& i : list.items()) out.push_back(i.source ? i.source->name() : "?");
        return out;
    }
};

// One row of the order table. The sequence of the renderers matters as well as their values, since
// creation order is the last tie-break.
struct OrderCase {
    const char* what;
    // name, layer, order, z, in creation order
    std::vector<std::tuple<const char*, const char*, int, float>> renderers;
    std::vector<std::string> expected;
};

class RenderListOrderTest : public RenderListTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(RenderListOrderTest, DrawOrder) {
    const OrderCase& c = GetParam();
    for (const auto& [name, layer, order, z] : c.renderers) Make(name, layer, order, z);
    RenderList list;
    // A null camera applies no culling mask, so the result depends on sorting alone.
    list.Build(nullptr);
    EXPECT_EQ(Names(list), c.expected) << c.what;
}

// The rows go through the sort keys from strongest to weakest: layer, order, depth, creation. In
// the first row Default stands before Item and Top, so order 100 on Default is still drawn before
// -100 on Top. In the depth row z runs 1, 0, -0.02 from back to front. In the last row Background
// is created first and comes first in the alphabet, yet Default leads because SetUp lists it
// first.
INSTANTIATE_TEST_SUITE_P(
    Table, RenderListOrderTest,
    ::testing::Values(
        OrderCase{"layer before order",
                  {{"itemLow", "Item", -5, 0}, {"defaultHigh", "Default", 100, 0}, {"top", "Top", -100, 0}},
                  {"defaultHigh", "itemLow", "top"}},
        OrderCase{"order within a layer", {{"b", "Item", 2, 0}, {"a", "Item", -1, 0}, {"c", "Item", 10, 0}},
                  {"a", "b", "c"}},
        OrderCase{"depth breaks ties: farther (larger z) first",
                  {{"near", "Item", 0, -0.02f}, {"far", "Item", 0, 1}, {"mid", "Item", 0, 0}},
                  {"far", "mid", "near"}},
        OrderCase{"creation order breaks the remaining ties", {{"first", "Item", 3, 0}, {"second", "Item", 3, 0}},
                  {"first", "second"}},
        OrderCase{"depth does not beat order", {{"front", "Item", 5, 10}, {"back", "Item", 4, -10}},
                  {"back", "front"}},
        OrderCase{"layer order is the project's, not the names'",
                  {{"bg", "Background", 0, 0}, {"def", "Default", 0, 0}}, {"def", "bg"}}));

// One list is rebuilt after each change, so an order remembered from the previous build must give
// way whenever a sort key changes.
TEST_F(RenderListTest, OrderFollowsChangesBetweenBuilds) {
    SpriteRenderer* a = Make("a", "Item", 0);
    SpriteRenderer* b = Make("b", "Item", 1);
    SpriteRenderer* c = Make("c", "Item", 2);
    RenderList list;
    list.Build(nullptr);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "b", "c"}));
    list.Build(nullptr);  // unchanged
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "b", "c"}));
    // The orders are now b 1, c 2, a 5, which moves a from the front of the list to its end.
    a->SetSortingOrder(5);
    list.Build(nullptr);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"b", "c", "a"}));
    c->transform()->SetLocalPosition({0, 0, -1});
    b->SetSortingOrder(2);  // ties with c; c is nearer, so drawn after b
    list.Build(nullptr);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"b", "c", "a"}));
    // Both still have order 2, but b at z -2 is now nearer than c at -1, so the two swap.
    b->transform()->SetLocalPosition({0, 0, -2});
    list.Build(nullptr);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"c", "b", "a"}));
    // Same count, different renderers.
    b->SetEnabled(false);
    // The list still has three items, so comparing counts would not reveal the change. The new
    // renderer is created last but sits on Default, and so comes before the two on Item.
    Make("d", "Default", 0);
    list.Build(nullptr);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"d", "c", "a"}));
}

// A list built frame after frame reuses its storage and last frame's order;
// after every kind of change it must hold exactly what a new list would,
// for a camera that draws everything, one that culls a layer, and a list
// that two such cameras build in turn.
TEST_F(RenderListTest, AListKeptAcrossFramesMatchesANewOne) {
    SpriteRenderer* a = Make("a", "Item", 0);
    SpriteRenderer* b = Make("b", "Item", 1);
    SpriteRenderer* c = Make("c", "Background", 2);
    SpriteRenderer* doomed = Make("doomed", "Item", 4);
    SpriteRenderer* ui = Make("ui", "Top", 0);
    // Held here so that a later step can put a back on its first sprite, and so that other
    // renderers can be given the same one.
    SpritePtr plain = a->sprite();
    GameObject* parent = GameObject::Create("parent");
    // Its world placement depends on the parent, so moving the parent must update this item
    // although nothing on the child itself is called.
    SpriteRenderer* child = Make("child", "Item", 1, 0.5f, parent->transform());
    MaterialPtr shared = Material::Create("Sprites/Default");
    // The test keeps its own handle to this material and later recolours it directly, without
    // going through the renderer.
    c->SetSharedMaterial(shared);
    auto labelled = Square();
    labelled->isPlaceholder = true;
    labelled->label = "box";
    // Starts as an ordinary sprite. It is given to a renderer first and turned into a shape in a
    // later step, while the renderer already holds it.
    SpritePtr given = Square();
    std::vector<SpriteRenderer*> crowd;
    int sourceItems = 0;
    GameObject* uiObj = GameObject::Create("ui");
    const Component* uiComp = uiObj->transform();
    // Sources are registered statically, so this one feeds the kept lists and the new ones alike.
    // It reads sourceItems by reference, which lets a step change how much it adds: with 3, each
    // build gains three world items and three overlay items.
    const int id = RenderList::AddSource([&sourceItems, uiComp](RenderList& l) {
        for (int i = 0; i < sourceItems; ++i) {
            DrawItem world;
            world.kind = DrawKind::Image;
            world.sortingOrder = i;
            world.source = uiComp;
            l.AddWorld(world);
            DrawItem overlay = world;
            l.AddOverlay(overlay);
        }
    });
    constexpr int kUiLayer = 5;
    auto* masked = GameObject::Create("masked camera")->AddComponent<Camera>();
    // Clears bit 5 and leaves the others set, so this camera skips objects whose layer is 5. That
    // is the layer field of the GameObject, which is separate from the sorting layer used for draw
    // order.
    masked->cullingMask = ~(1 << kUiLayer);
    RenderList kept, keptMasked, alternate;
    struct View {
        RenderList* list;
        const Camera* camera;
    };
    // The alternate list appears twice, so in each step it is built without a camera and then for
    // the masked one. What it remembers therefore comes from the other view, and must not leak
    // culled items in or leave drawn ones out.
    const std::vector<View> views = {{&kept, nullptr}, {&keptMasked, masked}, {&alternate, nullptr}, {&alternate, masked}};
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps build on each other: each starts from the scene the previous one left, and the
    // lists are compared after each. Moving or removing a step changes what the later ones test.
    const std::vector<Step> steps = {
        {"nothing changed", [] {}},
        {"an order changed", [&] { a->SetSortingOrder(9); }},
        {"a renderer left", [&] { b->SetEnabled(false); }},
        {"it came back with a new one", [&] {
             // An old renderer returns and a new one appears in the same frame. The new one, on
             // Default, goes to the very front, so the items after it all shift.
             b->SetEnabled(true);
             Make("e", "Default", -3);
         }},
        {"a sprite became a labelled shape", [&] {
             // The sprite change on a can alter kind, shape and text, while c changes flip and
             // colour in the same frame, so both sorts of update have to be handled in one build.
             a->SetSprite(labelled);
             c->SetFlipX(true);
             c->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
         }},
        {"it became a plain sprite again", [&] { a->SetSprite(plain); }},
        {"a source adds items", [&] { sourceItems = 3; }},
        {"a source adds fewer", [&] { sourceItems = 1; }},
        {"a move that keeps the order", [&] { c->transform()->SetLocalPosition({4, 5, 0}); }},
        // Each setter alone, with nothing else moved.
        {"only a colour changed", [&] { c->SetColor(Color(0.25f, 1, 0.5f, 0.75f)); }},
        {"only a flip on x changed", [&] { a->SetFlipX(true); }},
        {"only a flip on y changed", [&] { a->SetFlipY(true); }},
        {"only the mask interaction changed",
         [&] { c->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask); }},
        {"flips and the mask interaction changed", [&] {
             // Takes back flips set in earlier steps, so clearing a flag is tested as well as
             // setting it.
             a->SetFlipY(false);
             c->SetFlipX(false);
             c->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
         }},
        {"a colour set to the one it has", [&] { b->SetColor(b->color()); }},
        {"a colour changed and undone in one frame", [&] {
             // The setter runs twice but the value ends where the last build saw it. The item must
             // come out the same whether or not the list noticed the calls.
             const Color was = b->color();
             b->SetColor(Color(0, 0, 1, 0.5f));
             b->SetColor(was);
         }},
        {"a flip changed and undone in one frame", [&] {
             b->SetFlipX(!b->flipX());
             b->SetFlipX(!b->flipX());
         }},
        {"a colour undone a frame later", [&] { c->SetColor(Color::white()); }},
        {"colours everywhere, nothing moved", [&] {
             // Many items change while every sort key stays put, so the colours must be refreshed
             // even if the old order is reused.
             for (SpriteRenderer* r : {a, b, c, child}) r->SetColor(Color(0.1f, 0.2f, 0.3f, 0.4f));
         }},
        {"a renderer disabled and enabled in one frame", [&] {
             // The set of drawn renderers is the same before and after, although a left it for a
             // moment between two builds.
             a->SetEnabled(false);
             a->SetEnabled(true);
         }},
        {"a moved renderer was also recoloured, another flipped", [&] {
             // Here a both moves and changes colour, while c flips without moving. Handling the
             // moved renderers must not hide the other changes, on the same renderer or on
             // another.
             a->transform()->SetLocalPosition({1, 0, 0});
             a->SetColor(Color(1, 0.5f, 0.5f, 1));
             c->SetFlipY(true);
         }},
        {"an object went to a culled layer", [&] { ui->gameObject()->layer = kUiLayer; }},
        {"nothing changed while it is culled", [] {}},
        {"it came back to a drawn layer", [&] { ui->gameObject()->layer = 0; }},
        {"a renderer was destroyed", [&] {
             // Destruction takes effect at the end of the frame, so the frame is stepped before
             // the next build. From here on doomed points to a dead object, and no later step may
             // use it.
             Destroy(doomed->gameObject());
             rt.StepFrame();
         }},
        // Shared assets change without telling the renderer.
        {"a shared sprite became a labelled shape", [&] {
             // The change goes straight to the sprite and no setter of c is called, so the list
             // has to look at the sprite itself to notice it.
             c->sprite()->isPlaceholder = true;
             c->sprite()->label = "tile";
         }},
        {"a sprite given while the list was kept", [&] { b->SetSprite(given); }},
        {"that sprite became a labelled shape", [&] {
             given->isPlaceholder = true;
             given->label = "given";
         }},
        {"a renderer given a sprite only it holds", [&] {
             // The temporary pointer is gone after this statement, leaving the renderer as the
             // test's one holder. The next step replaces the sprite and so lets it go.
             child->SetSprite(Square());
         }},
        {"it draws another, and the one it held dies", [&] { child->SetSprite(plain); }},
        {"a new sprite, perhaps where the dead one was, changed", [&] {
             // The new sprite may be allocated at the address of the one just freed, so a
             // remembered address alone does not prove that it is the same sprite. It is also
             // changed after being assigned, which no setter reports.
             auto fresh = Square();
             child->SetSprite(fresh);
             fresh->isPlaceholder = true;
             fresh->placeholderShape = PlaceholderShape::Circle;
         }},
        {"a crowd joined", [&] {
             // Orders repeat 0, 1, 2 over 80 renderers, giving groups of 27, 27 and 26 that share
             // layer, order and depth. Creation order has to settle all those ties. Later steps
             // index up to 70, so the crowd must stay larger than that.
             for (int i = 0; i < 80; ++i) crowd.push_back(Make("crowd", "Default", i % 3));
         }},
        {"each of the crowd got a sprite of its own", [&] {
             // Each already had its own sprite from Make; this swaps all 80 in a single frame.
             for (SpriteRenderer* r : crowd) r->SetSprite(Square());
         }},
        {"one of their sprites became a shape", [&] {
             // The two changes differ: one sprite gets the placeholder flag, the other just a
             // label. They sit far apart, so a check that stops after the first few sprites would
             // miss the second.
             crowd[3]->sprite()->isPlaceholder = true;
             crowd[70]->sprite()->label = "last";
         }},
        {"a shared material's colour changed", [&] { shared->SetColor(Color(1, 0, 0, 1)); }},
        {"a texture's pixels changed", [&] {
             // The texture object stays the same and only its contents change, so comparing
             // pointers shows nothing; the textureVersion comparison below covers this step.
             auto texture = std::static_pointer_cast<Texture2D>(a->sprite()->texture());
             texture->Fill(Color::black());
             texture->Apply();
         }},
        {"a parent moved and turned", [&] {
             // The child's own transform is untouched, but its world z goes from 0.5 to 3.5. The
             // turn is about z, so it changes the placement and not the depth.
             parent->transform()->SetLocalPosition({1, 2, 3});
             parent->transform()->SetLocalEulerAngles({0, 0, 30});
         }},
        {"a move that changes the order", [&] {
             // Order drops from 9 to 1, where a ties with b and child. At z -5 it is the nearest
             // of the three and is drawn after them.
             a->SetSortingOrder(1);
             a->transform()->SetLocalPosition({0, 0, -5});
         }},
        {"moves and colours everywhere", [&] {
             // All four shift by the same 0.25 in depth, so their places relative to each other
             // hold while each transform changes. Only alpha is overwritten; each renderer keeps
             // its own red, green and blue.
             for (SpriteRenderer* r : {a, b, c, child}) {
                 r->transform()->SetLocalPosition(r->transform()->localPosition() + Vector3(0.5f, 0, 0.25f));
                 Color tint = r->color();
                 tint.a = 0.5f;
                 r->SetColor(tint);
             }
         }},
        {"the layers were reordered", [] { SortingLayer::SetLayers({"Top", "Item", "Background"}); }},
        {"the list was cleared", [&] {
             // After this the next build has no earlier order or items to start from and must
             // still give the full list.
             kept.Clear();
             keptMasked.Clear();
             alternate.Clear();
         }},
        {"a renderer has nothing to draw", [&] { b->SetSprite(nullptr); }},
        {"it moves beside a moved one that flipped and a moved one recoloured", [&] {
             // At this point b has no sprite, so it moves without having an item. The updates for
             // a and c, which do have items, must still land on the right ones.
             b->transform()->SetLocalPosition({2, 2, 0});
             a->transform()->SetLocalPosition({3, 1, 0});
             a->SetFlipX(!a->flipX());
             c->transform()->SetLocalPosition({4, 6, 0});
             c->SetColor(Color(0.75f, 0.5f, 0.25f, 1));
         }},
        {"it draws again", [&] { b->SetSprite(plain); }},
    };
    // Compares raw bytes instead of using a tolerance: a reused item must equal a newly built one
    // exactly, and even 0 and -0 count as different.
    auto bits = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        for (std::size_t v = 0; v < views.size(); ++v) {
            SCOPED_TRACE(v);
            const View& view = views[v];
            view.list->Build(view.camera);
            const RenderList& k = *view.list;
            // Built from nothing in the same scene and for the same camera, so it serves as the
            // expected result for the kept list.
            RenderList f;
            f.Build(view.camera);
            // This must stop the test on a mismatch, because the loop below indexes both lists up
            // to the size of the new one.
            ASSERT_EQ(k.size(), f.size());
            EXPECT_EQ(k.overlayBegin(), f.overlayBegin());
            for (std::size_t i = 0; i < f.size(); ++i) {
                SCOPED_TRACE(i);
                EXPECT_EQ(k[i].source, f[i].source);
                EXPECT_EQ(k[i].kind, f[i].kind);
                EXPECT_EQ(k[i].space, f[i].space);
                EXPECT_EQ(k[i].text, f[i].text);
                EXPECT_TRUE(bits(k[i].color, f[i].color));
                EXPECT_EQ(k[i].flipX, f[i].flipX);
                EXPECT_EQ(k[i].flipY, f[i].flipY);
                EXPECT_EQ(k[i].maskInteraction, f[i].maskInteraction);
                EXPECT_EQ(k[i].shape, f[i].shape);
                EXPECT_EQ(k[i].material, f[i].material);
                EXPECT_EQ(k[i].textureVersion, f[i].textureVersion);
                EXPECT_TRUE(bits(k[i].z, f[i].z));
                EXPECT_EQ(k[i].sortingOrder, f[i].sortingOrder);
                EXPECT_EQ(k[i].sortingLayerValue, f[i].sortingLayerValue);
                EXPECT_TRUE(bits(k[i].transform, f[i].transform));
                EXPECT_EQ(k[i].texture, f[i].texture);
            }
        }
    }
    // The callback refers to locals of this test, and a source left registered would be called by
    // builds in later tests.
    RenderList::RemoveSource(id);
}

TEST_F(RenderListTest, DisabledRenderersAndInactiveObjectsAreNotDrawn) {
    SpriteRenderer* shown = Make("shown", "Item", 0);
    SpriteRenderer* off = Make("off", "Item", 1);
    SpriteRenderer* hidden = Make("hidden", "Item", 2);
    SpriteRenderer* child = Make("child", "Item", 3, 0, hidden->transform());
    off->SetEnabled(false);
    // Deactivating the parent also hides child, whose own renderer is still enabled. Together with
    // the disabled one, that leaves a single item.
    hidden->gameObject()->SetActive(false);
    RenderList list;
    list.Build(nullptr);
    EXPECT_EQ(Names(list), std::vector<std::string>{"shown"});

    off->SetEnabled(true);
    hidden->gameObject()->SetActive(true);
    // Enabled and active is not enough: without a sprite the renderer gets no item at all, so the
    // list has three entries, not four.
    child->SetSprite(nullptr);  // nothing to draw
    list.Build(nullptr);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"shown", "off", "hidden"}));
    EXPECT_EQ(list.Find(shown)->sortingOrder, 0);
}

TEST_F(RenderListTest, DestroyedRendererLeavesTheListAtTheEndOfTheFrame) {
    SpriteRenderer* a = Make("a", "Item", 0);
    Make("b", "Item", 1);
    Destroy(a->gameObject());
    RenderList list;
    list.Build(nullptr);
    // Destroy was called before this first build, yet both renderers are listed, because the
    // object lives on until the frame is stepped.
    EXPECT_EQ(list.size(), 2u);  // still there until the end of the frame
    rt.StepFrame();
    list.Build(nullptr);
    EXPECT_EQ(Names(list), std::vector<std::string>{"b"});
}

TEST_F(RenderListTest, ItemCarriesColourPlacementAndTexture) {
    SpriteRenderer* r = Make("r", "Item", 0);
    r->SetColor(Color(1, 0.5f, 0.25f, 0.5f));
    r->SetFlipX(true);
    r->transform()->SetLocalPosition({2, 3, 0.5f});
    r->transform()->SetLocalScale({2, 1, 1});
    RenderList list;
    list.Build(nullptr);
    const DrawItem* item = list.Find(r);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, DrawKind::Sprite);
    EXPECT_EQ(item->color, Color(1, 0.5f, 0.25f, 0.5f));
    EXPECT_TRUE(item->flipX);
    EXPECT_FLOAT_EQ(item->z, 0.5f);
    // Scale comes before translation: (0.5, 0.5) becomes (1, 0.5) and then (3, 3.5). The flip is
    // not part of the transform, or x would come out as 1; code that draws the item has to apply
    // flipX itself.
    EXPECT_EQ(item->transform.Apply({0.5f, 0.5f}), Vector2(3, 3.5f));
    EXPECT_EQ(item->localRect, Rect(-0.5f, -0.5f, 1, 1));
    EXPECT_EQ(item->texture, r->sprite()->texture().get());
    EXPECT_EQ(item->textureVersion, r->sprite()->texture()->version());
    // The material's colour tints the item too.
    r->material()->SetColor(Color(1, 1, 1, 0.5f));
    list.Build(nullptr);
    // The two colours multiply per channel, so alpha is 0.5 * 0.5 = 0.25, while the material's
    // white leaves the rest as it was.
    EXPECT_EQ(list.Find(r)->color, Color(1, 0.5f, 0.25f, 0.25f));
}

// Seen from outside, both children count as Item with order 5 and so land between 4 and 6. Their
// own layers and orders, Default -50 and Top 50, only rank them against each other.
TEST_F(RenderListTest, SortingGroupSortsItsChildrenAsOneUnit) {
    GameObject* groupObj = GameObject::Create("group");
    auto* group = groupObj->AddComponent<SortingGroup>();
    group->SetSortingLayerName("Item");
    group->sortingOrder = 5;
    Make("inner-high", "Top", 50, 0, groupObj->transform());
    Make("inner-low", "Default", -50, 0, groupObj->transform());
    Make("outside-4", "Item", 4);
    Make("outside-6", "Item", 6);
    RenderList list;
    list.Build(nullptr);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"outside-4", "inner-low", "inner-high", "outside-6"}));
    // Without the group each child sorts by its own layer again: Default goes before the Item pair
    // and Top after it.
    group->SetEnabled(false);
    list.Build(nullptr);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"inner-low", "outside-4", "outside-6", "inner-high"}));
}

// Both groups have equal sort keys, and their children have orders 0 and 9. Sorted by those orders
// alone, the two backs would come first and the two fronts last, mixing the groups.
TEST_F(RenderListTest, CopiedGroupsStayWholeUnits) {
    GameObject* groupObj = GameObject::Create("g");
    groupObj->AddComponent<SortingGroup>();
    Make("g-back", "Item", 0, 0, groupObj->transform());
    Make("g-front", "Item", 9, 0, groupObj->transform());
    GameObject* copy = Instantiate(*groupObj);
    RenderList list;
    list.Build(nullptr);
    ASSERT_EQ(list.size(), 4u);
    // Each group's two sprites are next to each other, whichever comes first.
    const Component* first = list[0].source;
    EXPECT_EQ(list[1].source->transform()->parent(), first->transform()->parent());
    EXPECT_NE(list[2].source->transform()->parent(), first->transform()->parent());
    // Which group comes first is left open, so the expected parent is whichever of the two the
    // first item does not belong to.
    EXPECT_EQ(list[3].source->transform()->parent(), copy->transform() == first->transform()->parent()
                                                         ? groupObj->transform()
                                                         : copy->transform());
}

TEST_F(RenderListTest, MasksAreListedApartAndApplyByRange) {
    GameObject* mo = GameObject::Create("mask");
    auto* mask = mo->AddComponent<SpriteMask>();
    mask->SetSprite(Square());
    SpriteRenderer* inside = Make("inside", "Item", 1);
    inside->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    SpriteRenderer* far = Make("far", "Item", 20);
    far->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    RenderList list;
    list.Build(nullptr);
    ASSERT_EQ(list.masks().size(), 1u);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"inside", "far"}));
    const DrawItem& m = list.masks()[0];
    EXPECT_TRUE(list.MaskApplies(m, *list.Find(inside)));
    // True even though this renderer shows outside the mask: MaskApplies tells whether the mask's
    // range covers the item, not which side is visible. Without a custom range, order 20 is
    // covered too.
    EXPECT_TRUE(list.MaskApplies(m, *list.Find(far)));

    // The range now runs from Item 0 to Item 10, so order 1 falls within it and order 20 beyond
    // it.
    mask->isCustomRangeActive = true;
    mask->SetBackSortingLayerName("Item");
    mask->backSortingOrder = 0;
    mask->SetFrontSortingLayerName("Item");
    mask->frontSortingOrder = 10;
    list.Build(nullptr);
    // Fetched again because the build may have replaced the mask items, so the earlier reference
    // is not to be used after it.
    const DrawItem& ranged = list.masks()[0];
    EXPECT_TRUE(list.MaskApplies(ranged, *list.Find(inside)));
    EXPECT_FALSE(list.MaskApplies(ranged, *list.Find(far)));

    mask->SetEnabled(false);
    list.Build(nullptr);
    EXPECT_TRUE(list.masks().empty());
}

TEST_F(RenderListTest, CameraCullingMaskSkipsOtherLayers) {
    SpriteRenderer* ui = Make("ui", "Item", 0);
    // Both renderers have the same sorting layer and order; just this object layer, matched
    // against the camera's mask, sets them apart.
    ui->gameObject()->layer = 5;
    Make("world", "Item", 0);
    GameObject* co = GameObject::Create("cam");
    auto* cam = co->AddComponent<Camera>();
    cam->cullingMask = ~(1 << 5);
    RenderList list;
    list.Build(cam);
    EXPECT_EQ(Names(list), std::vector<std::string>{"world"});
}

TEST_F(RenderListTest, SourcesAddWorldAndOverlayItems) {
    Make("low", "Item", 0);
    Make("high", "Item", 10);
    GameObject* uiObj = GameObject::Create("ui");
    const Component* uiComp = uiObj->transform();
    int id = RenderList::AddSource([uiComp](RenderList& l) {
        DrawItem overlay;
        overlay.kind = DrawKind::Image;
        overlay.source = uiComp;
        // Added before the world item, yet it ends up last, since overlay items follow all world
        // items whatever the order of the calls.
        l.AddOverlay(overlay);
        DrawItem world;
        world.kind = DrawKind::Image;
        // A source fills in the sort keys itself. Item with order 5 puts this between low at 0 and
        // high at 10, which is index 1.
        world.sortingLayerValue = SortingLayer::GetLayerValueFromName("Item");
        world.sortingOrder = 5;
        world.source = uiComp;
        l.AddWorld(world);
    });
    RenderList list;
    list.Build(nullptr);
    // Removed before the checks, so a failed assertion cannot leave the source registered for
    // other tests. The list keeps the items it has already collected.
    RenderList::RemoveSource(id);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list.overlayBegin(), 3u);
    EXPECT_EQ(list[1].source, uiComp);
    EXPECT_EQ(list[1].space, DrawSpace::World);
    EXPECT_EQ(list[3].space, DrawSpace::Screen);
    list.Build(nullptr, false);
    // The source is gone by now, so what remains is low and high.
    EXPECT_EQ(list.size(), 2u);
}

}  // namespace
