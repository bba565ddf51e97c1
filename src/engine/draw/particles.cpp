/*
 * Draws a cloud of particles without storing any of them. Living works out from the age which
 * numbers are in flight, and Add derives each one's place, turn, size and alpha from a Dice seeded
 * with its number, so a particle stays itself from frame to frame. Play and Stop only move the
 * times that Living reads. Draw then lays the living ones into one mesh per coat.
 */
#include "engine/draw/particles.h"

#include "engine/scene/binder.h"

REGISTER_ELEMENT("particles", Particles);

namespace {
constexpr float kWanderSpeed = 2.5f;
}

void Particles::Bind(Binder& layout) {
    Visual::Bind(layout);
    if (!GetArt()) layout.Fail("particles need art");
    layout.Value("burst", burst);
    layout.Value("rate", rate);
    layout.Value("delay", delay);
    layout.Value("duration", duration);
    layout.Value("playing", playsWhenShown);
    layout.Value("warm", isWarm);
    layout.Value("world", isInWorld);
    layout.Value("life", life);
    layout.Value("speed", speed);
    layout.Value("radius", radius);
    layout.Value("size", size);
    layout.Value("spin", spin);
    layout.Value("area", area);
    layout.Value("gravity", gravity);
    layout.Value("angle", angle);
    layout.Value("spread", spread);
    layout.Value("drag", drag);
    layout.Value("wander", wander);
    layout.Value("align", isAligned);
    layout.Value("tumble", tumbles);
    layout.Value("grow", grow);
    layout.Value("fade", fade);
}

void Particles::OnEnable() {
    Restart();
    wake.Clear();
    // With a delay of 0 or more, -1 counts as stopped before the start, so Living returns nothing.
    stoppedAt = playsWhenShown ? kForever : -1;
}

void Particles::Play() {
    // Also when it is hidden now: showing it must not undo the request.
    playsWhenShown = playsWhenShown || !IsRunning();
    Restart();
    stoppedAt = kForever;
}

void Particles::Stop() {
    // A second Stop cannot move the first one later.
    stoppedAt = std::min(stoppedAt, Age());
}

bool Particles::IsPlaying() const {
    // False from the moment of Stop, though particles already out fly on. Otherwise it lasts until
    // the latest one could be gone: delay 1, duration 2 and a life of up to 3 end at 6.
    return IsRunning() && stoppedAt == kForever &&
           Age() < delay + (rate > 0 ? duration : 0) + life.y;
}

void Particles::LateUpdate() {
    if (isInWorld) wake.Record(Object());
}

std::vector<Particles::Particle> Particles::Living() const {
    std::vector<Particle> living;
    const float now = Age() - delay;
    if (stoppedAt < delay || now < 0) return living;
    const Affine fromWorld = isInWorld ? Object().WorldTransform().Inverse() : Affine();

    if (now < life.y) {
        for (int i = 0; i < burst; ++i)
            Add(living, std::numeric_limits<int>::min() + i, now, fromWorld);
    }
    if (rate > 0) {
        // Number i is born at i / rate. With rate 10, lives up to 2 and `now` at 3, those from 10
        // to 30 may be alive. Warm lets numbers go below 0, so at time 0 the stream already runs
        // from -20.
        const int first = CeilToInt((isWarm ? now - life.y : std::max(0.f, now - life.y)) * rate);
        const int last = FloorToInt(std::min({now, duration, stoppedAt - delay}) * rate);
        for (int i = first; i <= last; ++i)
            Add(living, i, now - static_cast<float>(i) / rate, fromWorld);
    }
    return living;
}

void Particles::Add(std::vector<Particle>& into, std::int64_t number, float age,
                    const Affine& fromWorld) const {
    // The order of the draws below is part of the look: one more in between changes every value
    // after it.
    Dice dice(seed, number);
    // Thins out by chance, but drops the same numbers in every frame.
    if (dice.Next() > quality) return;
    const float share = age / dice.Between(life);
    // Living goes by the longest life; those with a shorter one fall out here.
    if (share >= 1) return;

    const Vec2 heading = Direction(angle + dice.Signed() * spread / 2);
    const Vec2 start =
        Vec2{dice.Signed(), dice.Signed()} * area / 2.f + heading * dice.Between(radius);
    const Vec2 launch = heading * dice.Between(speed);
    const float slowing = std::exp(-drag * age);
    // The launch speed fades by exp(-drag * age), and this is the distance it adds up to. Drag 2
    // at age 1 gives 0.43 of the launch instead of 1. No drag would divide by zero, hence plain
    // `age`.
    Vec2 place =
        start + launch * (drag > 0 ? (1 - slowing) / drag : age) + gravity * (age * age / 2);
    place.x += wander * std::sin(age * kWanderSpeed + 2 * kPi * dice.Next());

    float turn = dice.Between(spin) * age;
    if (tumbles) turn += 360 * dice.Next();
    // The direction of flight at this age, leaving out the wander.
    if (isAligned) turn += AngleOf(launch * slowing + gravity * age);
    // Divided by the art's width, so `size` is the width drawn: size 2 with art 64 wide scales by
    // 1/32.
    const float scale = dice.Between(size) * grow.At(share) / GetArt().Bounds().w;

    Affine transform = Affine::Trs(place, turn, {scale, -scale});
    // Read from the right: placed by where the object was at the particle's birth, then brought
    // back into the object's present space. It stays behind when the object moves on.
    if (isInWorld) transform = fromWorld * wake.Ago(age, Object()) * transform;
    into.push_back({transform, fade.At(share)});
}

void Particles::Draw(Painter& painter) {
    const std::vector<Particle> living = Living();
    if (living.empty()) return;
    painter.Transform(kWorldToArt);
    const Art picture = TonedArt();
    const Rect box = picture.Bounds();
    // One size for all coats, taken from the largest particle at its peak, so the picture is not
    // rasterised anew as particles grow.
    const Vec2 largest = box.Size() * (size.y * grow.Peak() * coats.front().size / box.w);

    // Coat by coat, so that neighbours melt into one shape with one rim.
    for (const Coat& coat : coats) {
        const Color color = Dip(painter, coat);
        Mesh mesh;
        for (const Particle& particle : living) {
            const auto corner = [&](float u, float v) {
                const Vec2 point{(box.x + u * box.w) * coat.size, (box.y + v * box.h) * coat.size};
                return Vertex{particle.transform.Apply(point),
                              {u, v},
                              color.WithAlpha(color.a * particle.alpha)};
            };
            mesh.AddQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
        }
        painter.DrawMesh(picture, largest, mesh.vertices, mesh.indices);
    }
}
