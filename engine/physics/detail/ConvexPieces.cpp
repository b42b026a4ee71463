/*
 * Cuts an outline into convex pieces. Clean first brings it to counter-clockwise order without
 * repeated or flat points; a small convex outline then passes whole, and anything else is cut into
 * triangles by EarClip and joined again by TryMerge. After cleaning, pieces are lists of indices
 * into one point array, so a shared edge is found by comparing indices, not coordinates. The sign
 * tests rely on the counter-clockwise order.
 */
#include "engine/physics/detail/ConvexPieces.h"

#include <algorithm>
#include <cmath>

namespace eng::detail {
namespace {

// Twice the signed area of the triangle o, a, b, positive for a left turn: (0,0), (1,0), (0,1)
// gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Relative tolerance for collinearity, from the outline's extent.
float Tolerance(const Polygon2& p) {
    float extent = 0;
    for (auto v : p) extent = std::max({extent, std::fabs(v.x), std::fabs(v.y)});
    // Cross products grow with the square of the size, and so does the tolerance: an extent of 100
    // gives 0.01, while extents up to 1 share the floor of 1e-6.
    return 1e-6f * std::max(1.0f, extent * extent);
}

Polygon2 Clean(const Polygon2& in) {
    Polygon2 p;
    // The limit is a squared distance, so points within 1e-6 units count as one. The end is
    // checked against the start too, which allows outlines that repeat their first point to close.
    for (auto v : in)
        if (p.empty() || (v - p.back()).sqrMagnitude() > 1e-12f) p.push_back(v);
    while (p.size() > 1 && (p.front() - p.back()).sqrMagnitude() <= 1e-12f) p.pop_back();
    float eps = Tolerance(p);
    // Removing a point gives its neighbours new corners that may be flat in turn, and the point
    // that slides into slot i is skipped, so passes repeat until one removes nothing.
    bool changed = true;
    while (changed && p.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            size_t n = p.size();
            Vector2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
            if (std::fabs(Cross(a, b, c)) <= eps) {
                p.erase(p.begin() + static_cast<long>(i));
                changed = true;
            }
        }
    }
    if (p.size() < 3) return {};
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    return p;
}

bool Convex(const Polygon2& pts, const std::vector<int>& idx, float eps) {
    size_t n = idx.size();
    for (size_t i = 0; i < n; ++i)
        if (Cross(pts[idx[i]], pts[idx[(i + 1) % n]], pts[idx[(i + 2) % n]]) < -eps) return false;
    return true;
}

// Inside or on the border: a vertex on the would-be diagonal makes the
// diagonal leave the polygon.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c, float eps) {
    // A point lying on a corner does not block the ear, since an outline that touches itself has
    // two indices at the same place.
    if ((p - a).sqrMagnitude() <= 1e-12f || (p - b).sqrMagnitude() <= 1e-12f || (p - c).sqrMagnitude() <= 1e-12f)
        return false;
    return Cross(a, b, p) >= -eps && Cross(b, c, p) >= -eps && Cross(c, a, p) >= -eps;
}

std::vector<std::vector<int>> EarClip(const Polygon2& pts, float eps) {
    std::vector<int> ring(pts.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    std::vector<std::vector<int>> tris;
    size_t guard = 0;
    while (ring.size() > 3 && guard < pts.size() * pts.size()) {
        ++guard;
        size_t n = ring.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            int a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            if (Cross(pts[a], pts[b], pts[c]) <= eps) continue;  // reflex or flat
            bool empty = true;
            for (int v : ring)
                if (v != a && v != b && v != c && InTriangle(pts[v], pts[a], pts[b], pts[c], eps)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            tris.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<long>(i));
            clipped = true;
            // The erase has shifted the ring and made n stale, so the search starts afresh.
            break;
        }
        if (!clipped) break;  // self-crossing outline: keep what was cut
    }
    // The last three points become a piece only if they enclose some area.
    if (ring.size() == 3 && Cross(pts[ring[0]], pts[ring[1]], pts[ring[2]]) > eps) tris.push_back(ring);
    return tris;
}

// Merges b into a across their shared edge when the union is convex and
// small enough.
bool TryMerge(const Polygon2& pts, std::vector<int>& a, const std::vector<int>& b, int maxVertices, float eps) {
    size_t na = a.size(), nb = b.size();
    // Both ends of the shared edge are counted twice: two triangles make 3 + 3 - 2 = 4 vertices.
    if (static_cast<int>(na + nb - 2) > maxVertices) return false;
    for (size_t i = 0; i < na; ++i) {
        int u = a[i], v = a[(i + 1) % na];
        for (size_t j = 0; j < nb; ++j) {
            // Both pieces run counter-clockwise, so they pass their common edge in opposite
            // directions.
            if (b[j] != v || b[(j + 1) % nb] != u) continue;
            std::vector<int> merged;
            // For a = {0, 1, 2} and b = {0, 2, 3} the shared edge is u = 2, v = 0; a gives 0, 1, 2
            // and b adds 3.
            for (size_t k = 0; k < na; ++k) merged.push_back(a[(i + 1 + k) % na]);  // v ... u
            for (size_t k = 2; k < nb; ++k) merged.push_back(b[(j + k) % nb]);      // after u, before v
            if (!Convex(pts, merged, eps)) return false;
            a = std::move(merged);
            return true;
        }
    }
    return false;
}

}  // namespace

// Half the sum of the edges' cross products; fewer than three points give 0.
float SignedArea(const Polygon2& p) {
    float area = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        Vector2 a = p[i], b = p[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

std::vector<Polygon2> ConvexPieces(const Polygon2& outline, int maxVertices) {
    maxVertices = std::max(3, maxVertices);
    Polygon2 pts = Clean(outline);
    if (pts.empty()) return {};
    float eps = Tolerance(pts);

    std::vector<std::vector<int>> pieces;
    std::vector<int> all(pts.size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
    if (static_cast<int>(pts.size()) <= maxVertices && Convex(pts, all, eps))
        pieces.push_back(all);
    else
        pieces = EarClip(pts, eps);

    // A grown piece may now fit one that was passed over before, so the search restarts after each
    // merge. It ends because every merge leaves one piece fewer.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < pieces.size() && !merged; ++i)
            for (size_t j = i + 1; j < pieces.size() && !merged; ++j)
                if (TryMerge(pts, pieces[i], pieces[j], maxVertices, eps)) {
                    pieces.erase(pieces.begin() + static_cast<long>(j));
                    merged = true;
                }
    }

    std::vector<Polygon2> out;
    for (auto& piece : pieces) {
        Polygon2 poly;
        for (int i : piece) poly.push_back(pts[i]);
        out.push_back(std::move(poly));
    }
    return out;
}

}  // namespace eng::detail
