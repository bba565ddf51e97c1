/*
 * Ties a posed rig to an object in the world. Animate watches how the object moves, which gives
 * the cloth its drift and tells how far the feet are off the floor; Draw then paints the shadow
 * and the body. Points and pictures take the same way, from rig space through RigToDrawing and
 * then kArtToWorld, so that effects meet the body. That way is taken at size 1 for the rules and
 * at `drawnSize` for what is seen.
 */
#include "engine/anim/skeleton.h"

#include "engine/anim/rig.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/painter.h"
#include "engine/scene/binder.h"

REGISTER_ELEMENT("skeleton", Skeleton);

namespace {
/// How much of a change of pace reaches the cloth in one step.
constexpr float kClothResponse = 0.2f;
/// World units a second. A teleport must not whip the cloth about for longer than a dash would.
constexpr float kFastestFelt = 14;
constexpr float kFeetHangAbove = 0.7f;
constexpr float kShadowFadesAbove = 7;
constexpr Vec2 kShadowSize{340, 58};
}  // namespace

void Skeleton::Bind(Binder& layout) {
    BindPerformer(layout);
    layout.Value("floor", floorY);
    layout.Value("drawnSize", drawnSize);
    layout.Value("order", order);
    layout.Value("color", tint);
}

void Skeleton::OnEnable() {
    // Starting afresh keeps a move made while disabled from being felt as speed.
    lastPosition = Object().Position();
    velocity = {};
}

void Skeleton::Animate() {
    Advance(Time::Delta());
    // A zero step must stop here, before the division by it. Without a floor neither the speed nor
    // the hang of the feet is updated.
    if (!floorY || Time::Delta() == 0) return;

    const Vec2 position = Object().Position();
    // Moving from zero by at most kFastestFelt caps the speed but keeps its direction: one unit in
    // 1/60 second is 60, felt as 14.
    const Vec2 pace = MoveTowards(Vec2{}, (position - lastPosition) / Time::Delta(), kFastestFelt);
    // Steps towards a steady pace of 14 run 2.8, 5.04 and so on, which hides jerks.
    velocity = Lerp(velocity, pace, kClothResponse);
    lastPosition = position;
    const float soles = position.y - kHipHeight * std::abs(Object().WorldScale().y);
    // Soles 0.35 above the floor give 0.5, and from 0.7 up the value is 1.
    airborne = Clamp01((soles - *floorY) / kFeetHangAbove);
}

Affine Skeleton::RigToDrawing(float size, bool flipped) {
    // The rig's origin is on the ground and the drawing's at the hip, with y down in both. The
    // shift is not scaled by `size`, so a larger body grows from its soles and they stay put.
    return Affine::Trs({0, kHipHeight * kArtUnitsPerWorldUnit}, 0,
                       Vec2{flipped ? -1 : 1, 1} * size);
}

Vec2 Skeleton::SocketPosition(Socket socket) const {
    return (kArtToWorld * RigToDrawing(1)).Apply(Rig(CurrentLook(), CurrentPose()).At(socket));
}

Vec2 Skeleton::SocketPosition(Socket socket, const Moment& moment) const {
    const Look& shown = moment.look ? *moment.look : Look::Named("0");
    // Uses the facing of that moment, which may differ from the present `flipX`.
    return (kArtToWorld * RigToDrawing(1, moment.flipX))
        .Apply(Rig(shown, PoseAt(moment)).At(socket));
}

std::vector<Vec2> Skeleton::SocketPositions() const {
    const Rig rig(CurrentLook(), CurrentPose());
    const Affine toObject = kArtToWorld * RigToDrawing(drawnSize);
    static const std::vector<Socket> kSockets = EnumValues<Socket>();
    std::vector<Vec2> positions;
    positions.reserve(kSockets.size());
    for (const Socket socket : kSockets) positions.push_back(toObject.Apply(rig.At(socket)));
    return positions;
}

Skeleton::HandPlaces Skeleton::HandPositions() const {
    const std::array<Vec2, 2> hands = Rig::Hands(CurrentLook(), CurrentPose());
    const Affine toRules = kArtToWorld * RigToDrawing(1);
    const Affine toDrawing = kArtToWorld * RigToDrawing(drawnSize);
    HandPlaces places;
    // The same two hands go through both sizes, so the arms are solved once; at a `drawnSize` of 1
    // the results agree.
    for (size_t i = 0; i < hands.size(); ++i) {
        places.rules[i] = toRules.Apply(hands[i]);
        places.drawn[i] = toDrawing.Apply(hands[i]);
    }
    return places;
}

void Skeleton::Draw(Painter& painter) {
    if (!visible || tint.a <= 0) return;
    const Affine drawingToWorld = Object().WorldTransform() * kArtToWorld;
    if (floorY) DrawShadow(painter, drawingToWorld);

    const Painter::Scope scope(painter);
    painter.Transform(RigToDrawing(drawnSize));
    // The cloth is bent in rig space, so the world velocity is taken back through size, flip and
    // tilt.
    const Vec2 drift = (drawingToWorld * RigToDrawing(drawnSize)).Inverse().ApplyToVector(velocity);
    DrawBody(painter, drift, tint.a < 1);
}

/// The shadow stays level on the floor however the fighter tilts, and shrinks as it rises.
void Skeleton::DrawShadow(Painter& painter, const Affine& drawingToWorld) const {
    static const Art kBlot("effects/glow");
    const Vec2 hip = drawingToWorld.origin;
    // Measured from the hip of a standing fighter: on the floor 1, at 3.5 up 0.7, and from 7 up
    // 0.4. It sets both size and opacity.
    const float nearness = 1 - 0.6f * Clamp01((hip.y - kHipHeight - *floorY) / kShadowFadesAbove);
    const float size =
        CurrentLook().size * drawnSize * std::abs(Object().WorldScale().y) * nearness;

    const Painter::Scope scope(painter);
    // The inverse cancels the object's own transform, tilt included; only the hip's x is kept, and
    // the height is the floor's.
    painter.Transform(drawingToWorld.Inverse() * Affine::Translation({hip.x, *floorY}) *
                      kArtToWorld);
    painter.Draw(kBlot, Rect::Around({}, kShadowSize * size), Colors::kInk.WithAlpha(nearness));
}
