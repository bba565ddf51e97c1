#include "engine/physics/physics.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/base/log.h"
#include "engine/physics/collider.h"

// Nothing is ever pushed and a fight holds a few dozen shapes, so Box2D serves for its geometry
// alone: there is no second world of bodies to keep in step with the transforms.

namespace {
/// A longer move in one step is a teleport, which touches nothing on its way. The fastest dash
/// covers 100 units a second, and twice that at the start of its ease.
constexpr float kLongestDash = 3.5f;
constexpr float kSmallestHalfSize = 1e-3f;

/// Shapes that reach this far into each other overlap beyond any doubt of rounding.
constexpr float kPlainDepth = 1e-3f;

b2Vec2 ToBox2d(Vec2 v) {
    return {v.x, v.y};
}

/// Whether the two are the same to the last bit, signs of zeros included.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// `Rect::Overlaps` without the rectangle in between.
bool Overlap(const Rect& a, const Rect& b) {
    return std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x) > 0 &&
           std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y) > 0;
}
}  // namespace

/// A collider as it stands in this step.
struct Physics::Body {
    void Follow();
    const b2Shape* Shape() const { return isRound ? static_cast<const b2Shape*>(&circle) : &box; }
    b2DistanceProxy Proxy() const {
        b2DistanceProxy proxy;
        proxy.Set(Shape(), 0);
        return proxy;
    }
    /// The point of the shape that is nearest to `point`.
    Vec2 Nearest(Vec2 point) const;
    /// Whether the two plainly overlap, deeper than any rounding could undo; when not, only the
    /// full test can tell. Most of the shapes that touch at all, touch so.
    bool PlainlyOverlaps(const Body& other) const;
    /// Whether the two, with `other` at `gap` from this one, stand plainly apart, skins and all,
    /// farther than any rounding could close. Most of the shapes whose sweeps meet, stand so.
    bool PlainlyApart(const Body& other, Vec2 gap) const;
    /// The half extent of the shape's core, without the skin of a box, along `axis`.
    float Reach(Vec2 axis) const;
    Vec2 AxisX() const { return {place.q.c, place.q.s}; }
    Vec2 AxisY() const { return {-place.q.s, place.q.c}; }

    /// Empty once the collider was switched off; switching it on again makes a new body.
    Ref<Collider> collider;
    /// The collider's object, as of this step.
    const GameObject* object = nullptr;
    unsigned serial = 0;
    bool isRound = false;
    bool hasExtent = false;
    bool wasPlaced = false;
    /// Whether it stands in this step exactly as it stood in the step before.
    bool isStill = false;
    b2CircleShape circle;
    b2PolygonShape box;
    b2Transform place;
    Vec2 centre{0, 0};
    Vec2 half{0, 0};
    /// The way that it came in this step.
    Vec2 travel{0, 0};
    Rect swept;
    /// What all of the above was worked out from. A body that stood still stays as it was.
    Affine followed;
    Vec2 followedOffset{0, 0}, followedHalf{0, 0};
};

struct Physics::State {
    struct Contact {
        std::pair<unsigned, unsigned> serials;
        Ref<Collider> a, b;
        Vec2 point;
        /// Whether the pair touched in the step before as well as in this one.
        bool lasts = false;
    };

    /// Where two shapes that both have an extent, and whose sweeps overlap, meet in this step.
    static std::optional<Vec2> Meet(const Body& a, const Body& b);
    /// Fills `contacts`, which it empties first, while `touching` still holds the step before's.
    void FindContacts(std::vector<Contact>& contacts);
    bool IsLive(unsigned serial) const;

    /// Both in order of serial numbers, which keeps delivery the same from run to run.
    std::vector<Body> bodies;
    std::vector<Contact> touching;
    /// The step before's contacts, kept for the room they hold.
    std::vector<Contact> spare;
    unsigned nextSerial = 0;
    /// The scene's tree as the step before found its contacts.
    unsigned treeRevision = 0;
};

void Physics::Body::Follow() {
    object = &collider->Object();
    const Affine transform = object->WorldTransform();
    const Vec2 offset = collider->offset, halfSize = collider->HalfSize();
    const bool round = collider->IsRound();
    // Standing where it stood and as large, it would come out the same, its way in this step
    // being none.
    if (wasPlaced && round == isRound && SameBits(transform, followed) &&
        SameBits(offset, followedOffset) && SameBits(halfSize, followedHalf) &&
        SameBits(travel, Vec2{0, 0})) {
        isStill = true;
        return;
    }
    isStill = false;
    followed = transform;
    followedOffset = offset;
    followedHalf = halfSize;

    const Vec2 now = transform.Apply(offset);
    travel = wasPlaced && glm::distance(now, centre) <= kLongestDash ? now - centre : Vec2{0, 0};
    centre = now;
    wasPlaced = true;

    isRound = round;
    half = glm::abs(halfSize) * Vec2{glm::length(transform.x), glm::length(transform.y)};
    if (isRound) half.x = half.y = std::max(half.x, half.y);
    hasExtent = half.x >= kSmallestHalfSize && half.y >= kSmallestHalfSize &&
                std::isfinite(centre.x + centre.y + half.x + half.y);
    if (!hasExtent) return;

    const Vec2 axis = transform.x == Vec2{0, 0} ? Vec2{1, 0} : glm::normalize(transform.x);
    place.p = ToBox2d(centre);
    place.q.c = axis.x;
    place.q.s = axis.y;
    circle.m_radius = half.x;
    box.SetAsBox(half.x, half.y);
    const Affine turned{axis, {-axis.y, axis.x}, centre};
    const Rect bounds = turned.Bounds(Rect::Around({0, 0}, half * 2.f)).Grown(b2_polygonRadius);
    swept = bounds.Union(Rect::Around(centre - travel, bounds.Size()));
}

Vec2 Physics::Body::Nearest(Vec2 point) const {
    if (isRound) return MoveTowards(centre, point, half.x);
    const b2Vec2 inside = b2Clamp(b2MulT(place, ToBox2d(point)), -ToBox2d(half), ToBox2d(half));
    const b2Vec2 nearest = b2Mul(place, inside);
    return {nearest.x, nearest.y};
}

float Physics::Body::Reach(Vec2 axis) const {
    return std::abs(glm::dot(axis, AxisX())) * half.x + std::abs(glm::dot(axis, AxisY())) * half.y;
}

bool Physics::Body::PlainlyOverlaps(const Body& other) const {
    const Vec2 gap = other.centre - centre;
    if (isRound && other.isRound) {
        const float depth = half.x + other.half.x - kPlainDepth;
        return depth > 0 && glm::dot(gap, gap) < depth * depth;
    }
    if (isRound || other.isRound) {
        const Body& round = isRound ? *this : other;
        const Body& block = isRound ? other : *this;
        const Vec2 nearest = block.Nearest(round.centre) - round.centre;
        const float depth = round.half.x - kPlainDepth;
        return depth > 0 && glm::dot(nearest, nearest) < depth * depth;
    }
    // Two boxes overlap when no axis of either parts them.
    for (const Vec2 axis : {AxisX(), AxisY(), other.AxisX(), other.AxisY()}) {
        if (std::abs(glm::dot(axis, gap)) + kPlainDepth >= Reach(axis) + other.Reach(axis))
            return false;
    }
    return true;
}

bool Physics::Body::PlainlyApart(const Body& other, Vec2 gap) const {
    // A box's corners are rounded by its skin; a circle's core is its centre.
    const float skins = (isRound ? half.x : b2_polygonRadius) +
                        (other.isRound ? other.half.x : b2_polygonRadius) + kPlainDepth;
    if (isRound && other.isRound) return glm::dot(gap, gap) > skins * skins;
    if (isRound || other.isRound) {
        const Body& block = isRound ? other : *this;
        // The round one's centre, in the box's own axes, and how far it lies outside the core.
        const Vec2 toRound = isRound ? -gap : gap;
        const Vec2 along{glm::dot(toRound, block.AxisX()), glm::dot(toRound, block.AxisY())};
        const Vec2 outside = glm::max(glm::abs(along) - block.half, Vec2{0, 0});
        return glm::dot(outside, outside) > skins * skins;
    }
    for (const Vec2 axis : {AxisX(), AxisY(), other.AxisX(), other.AxisY()}) {
        if (std::abs(glm::dot(axis, gap)) > Reach(axis) + other.Reach(axis) + skins) return true;
    }
    return false;
}

std::optional<Vec2> Physics::State::Meet(const Body& a, const Body& b) {
    if (a.PlainlyOverlaps(b) || (!a.PlainlyApart(b, b.centre - a.centre) &&
                                 b2TestOverlap(a.Shape(), 0, b.Shape(), 0, a.place, b.place))) {
        // Seen from the smaller shape, so that a spark sits at the fist and not mid-body.
        const bool aIsSmaller = a.half.x * a.half.y <= b.half.x * b.half.y;
        return aIsSmaller ? b.Nearest(a.centre) : a.Nearest(b.centre);
    }
    if (a.travel == b.travel) return std::nullopt;

    // Apart now, but one may have passed through the other during the step.
    b2ShapeCastInput cast{a.Proxy(), b.Proxy(), a.place, b.place, ToBox2d(b.travel - a.travel)};
    cast.transformA.p -= ToBox2d(a.travel);
    cast.transformB.p -= ToBox2d(b.travel);
    const b2Vec2 gapBefore = cast.transformB.p - cast.transformA.p;
    if (!a.PlainlyApart(b, {gapBefore.x, gapBefore.y}) &&
        b2TestOverlap(a.Shape(), 0, b.Shape(), 0, cast.transformA, cast.transformB))
        return std::nullopt;
    b2ShapeCastOutput hit;
    if (!b2ShapeCast(&hit, &cast)) return std::nullopt;
    return Vec2{hit.point.x, hit.point.y} + a.travel * hit.lambda;
}

void Physics::State::FindContacts(std::vector<Contact>& contacts) {
    contacts.clear();
    // Two bodies that both stand as they stood meet as they met in the step before: where they
    // touched then, at the same point, and, while no object has moved in the tree since, nowhere
    // else. Pairs come in the order of the contacts, so one walk finds those of the step before.
    const bool isTreeAsBefore =
        std::exchange(treeRevision, GameObject::TreeRevision()) == GameObject::TreeRevision();
    auto before = touching.cbegin();
    for (auto a = bodies.begin(); a != bodies.end(); ++a) {
        if (!a->hasExtent) continue;
        for (auto b = a + 1; b != bodies.end(); ++b) {
            if (!b->hasExtent || !Overlap(a->swept, b->swept)) continue;
            // A thing does not touch its own parts.
            if (a->object->IsWithin(*b->object) || b->object->IsWithin(*a->object)) continue;
            const std::pair serials{a->serial, b->serial};
            std::optional<Vec2> point;
            if (a->isStill && b->isStill) {
                while (before != touching.cend() && before->serials < serials) ++before;
                const bool touched = before != touching.cend() && before->serials == serials;
                if (touched) point = before->point;
                if (!touched && !isTreeAsBefore) point = Meet(*a, *b);
            } else {
                point = Meet(*a, *b);
            }
            if (!point) continue;
            contacts.push_back({serials, a->collider, b->collider, *point});
        }
    }
}

bool Physics::State::IsLive(unsigned serial) const {
    const auto body = std::ranges::lower_bound(bodies, serial, {}, &Body::serial);
    return body != bodies.end() && body->serial == serial && body->collider;
}

Physics::Physics() : state(std::make_unique<State>()) {}

Physics::~Physics() = default;

void Physics::Add(Collider& collider) {
    state->bodies.push_back({.collider = collider, .serial = state->nextSerial++});
}

void Physics::Remove(Collider& collider) {
    for (Body& body : state->bodies) {
        if (body.collider == &collider) body.collider = nullptr;
    }
}

void Physics::Step() {
    if (Time::Delta() == 0) return;
    std::erase_if(state->bodies, [](const Body& body) { return !body.collider; });
    for (Body& body : state->bodies) body.Follow();

    using Contact = State::Contact;
    state->FindContacts(state->spare);
    std::vector<Contact> before = std::exchange(state->touching, std::move(state->spare));
    // Both lists are in order of serials, so that one walk finds the pairs that they share.
    for (auto now = state->touching.begin(); Contact & earlier : before) {
        while (now != state->touching.end() && now->serials < earlier.serials) ++now;
        earlier.lasts = now != state->touching.end() && now->serials == earlier.serials;
        if (earlier.lasts) now->lasts = true;
    }
    const auto tell = [](Collider& own, Collider& other, Vec2 point, auto handler) {
        const Collision collision{other.Object(), other, point};
        const auto& components = own.Object().Components();
        for (size_t i = 0; i < components.size();
             ++i) {  // NOLINT(modernize-loop-convert): may grow
            Component& component = *components[i];
            if (component.IsRunning()) Guarded("contact", [&] { (component.*handler)(collision); });
        }
    };
    const auto tellBoth = [&tell](const Contact& contact, auto handler) {
        tell(*contact.a, *contact.b, contact.point, handler);
        tell(*contact.b, *contact.a, contact.point, handler);
    };

    for (const Contact& contact : before) {
        if (contact.a && contact.b && !contact.lasts) {
            tellBoth(contact, &Component::OnCollisionExit);
        }
    }
    for (Contact& contact : state->touching) {
        if (contact.lasts) continue;
        // An earlier handler of this step may have switched either collider off. A contact that
        // never began has no end to report either.
        if (state->IsLive(contact.serials.first) && state->IsLive(contact.serials.second)) {
            tellBoth(contact, &Component::OnCollisionEnter);
        } else {
            contact.a = nullptr;
        }
    }
    before.clear();
    state->spare = std::move(before);
}

std::optional<float> Physics::GroundBelow(const Rect& shape, float drop) const {
    const Rect path{shape.x, shape.y - drop, shape.w, shape.h + drop};
    std::optional<float> top;
    for (const Body& body : state->bodies) {
        if (!body.collider || !body.collider->solid) continue;
        const Rect ground = body.collider->Bounds();
        if (ground.Overlaps(path)) top = std::max(top.value_or(ground.Max().y), ground.Max().y);
    }
    return top;
}
