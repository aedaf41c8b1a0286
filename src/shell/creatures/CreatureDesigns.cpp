#include "shell/creatures/CreatureDesigns.h"

#include <cmath>

namespace vantor {
namespace {

using enum PuppetDesign::Joint;

constexpr Color kHurt{2.2F, 0.75F, 0.65F};
constexpr Color kLifeless = Color::Hex(0xB4BCD0);
constexpr Color kViolet = Color::Hex(0xD070FF);
constexpr Color kFrost = Color::Hex(0x70E0FF);
constexpr Color kGold = Color::Hex(0xFFD060);

// Eases from 0 to 1 between two moments.
float Rise(float t, float from, float to) {
    return glm::smoothstep(from, to, t);
}

// Up by `full`, held until `leave`, and down again by `end`.
float Hold(float t, float start, float full, float leave, float end = 1) {
    return Rise(t, start, full) - Rise(t, leave, end);
}

// Stars that fly apart and fade between two moments.
PuppetPose::Magic Burst(float t, float from, float to, Vec2 position, float radius, Color color) {
    if (t < from || t > to) return {};
    const float age = (t - from) / (to - from);
    return {position, radius * std::sqrt(age), color.WithAlpha(1 - age * age), 40 * age};
}

// The bat

// Rears up, then swoops at the player with its wings swept back.
PuppetPose BatAttack(float t) {
    const float rear = Hold(t, 0, 0.25F, 0.25F, 0.45F);
    const float dive = Hold(t, 0.25F, 0.5F, 0.55F);
    return {.offset = Vec2(-1.5F, 2) * rear + Vec2(4.5F, -1) * dive,
            .roll = 14 * rear - 28 * dive,
            .scale = Vec2(1 + 0.5F * dive),
            .leftLimb = -50 * dive,
            .rightLimb = 50 * dive};
}

// Is knocked head over heels.
PuppetPose BatTakeDamage(float t) {
    const float hit = Hold(t, 0, 0.12F, 0.35F);
    return {.offset = Vec2(-1.5F, 2) * hit,
            .roll = 360 * Rise(t, 0, 0.7F),
            .scale = Vec2(1 - 0.2F * hit),
            .tint = Lerp(Color{}, kHurt, hit),
            .burst = Burst(t, 0, 0.5F, Vec2(0), 5, kGold)};
}

// Rises with spread wings before a turning circle of runes.
PuppetPose BatSpellCast(float t) {
    const float cast = Hold(t, 0, 0.25F, 0.75F);
    const Vec2 centre(0, 1.8F * cast);
    return {.offset = centre,
            .leftLimb = -30 * cast,
            .rightLimb = 30 * cast,
            .ring = {centre, 2.6F * cast, kViolet, 200 * t},
            .burst = Burst(t, 0.35F, 0.95F, centre, 8, kViolet)};
}

// Drops on its back, lies still, and gets up for the next game.
PuppetPose BatDie(float t) {
    const float down = Hold(t, 0.03F, 0.2F, 0.86F);
    return {.offset = Vec2(0, -3.6F) * down,
            .roll = 170 * down,
            .scale = {1, 1 - 0.3F * down},
            .leftLimb = 55 * down,
            .rightLimb = -55 * down,
            .tint = Lerp(Color{}, kLifeless, down),
            .burst = Burst(t, 0.18F, 0.45F, {0, -4}, 5, Color{})};
}

void BatIdle(PuppetPose& pose, float time) {
    // The more the wings have to do in a state, the less they flap.
    const float free = 1 - Rise(std::abs(pose.leftLimb), 0, 55);
    const float flap = free * std::sin(9 * time);
    pose.leftLimb += 24 * flap;
    pose.rightLimb -= 24 * flap;
    pose.offset += Vec2(0.4F * free * std::sin(1.3F * time), 0.3F * flap);
    pose.head += 4 * free * std::sin(1.7F * time);
}

// The wizard

constexpr Vec2 kStaffTip{-4.6F, 11.8F};
constexpr Vec2 kWizardChest{0, 6.5F};

// Gathers light on his staff and flings it across the table.
PuppetPose WizardThrowProjectile(float t) {
    const float gather = Hold(t, 0, 0.3F, 0.35F, 0.45F);
    const float fling = Hold(t, 0.35F, 0.48F, 0.7F);
    const float flight = Rise(t, 0.35F, 0.85F);
    const Vec2 target(-11, -1);
    const Vec2 path = glm::mix(kStaffTip + Vec2(2.6F, 1) * gather, target, Vec2(flight, flight * flight));
    return {.roll = -7 * gather + 8 * fling,
            .leftLimb = -16 * gather + 32 * fling,
            .rightLimb = 40 * fling,
            .orb = {path, 3.2F * Hold(t, 0, 0.3F, 0.8F, 0.88F), kFrost, 540 * t},
            .burst = Burst(t, 0.8F, 1, target, 4, kFrost)};
}

// Leaps forward and brings his staff down.
PuppetPose WizardMeleeAttack(float t) {
    const float leap = Hold(t, 0, 0.28F, 0.28F, 0.48F);
    const float strike = Hold(t, 0.3F, 0.46F, 0.68F);
    return {.offset = {-3 * Hold(t, 0.1F, 0.45F, 0.7F), 2.6F * leap},
            .roll = -10 * leap + 14 * strike,
            .leftLimb = -35 * leap + 85 * strike,
            .hatLift = 0.7F * Hold(t, 0.3F, 0.45F, 0.45F, 0.6F),
            .burst = Burst(t, 0.44F, 0.8F, {-13, 0.5F}, 3.5F, kGold)};
}

// Reels, and his hat jumps.
PuppetPose WizardTakeDamage(float t) {
    const float hit = Hold(t, 0, 0.1F, 0.3F);
    return {.offset = {(1 + 0.5F * std::sin(45 * t)) * hit, 0},
            .roll = -13 * hit,
            .scale = {1 + 0.08F * hit, 1 - 0.12F * hit},
            .rightLimb = 75 * hit,
            .head = -9 * hit,
            .hatLift = 2.6F * Hold(t, 0, 0.25F, 0.25F, 0.7F),
            .tint = Lerp(Color{}, kHurt, hit)};
}

// Floats up with raised arms in a circle of runes.
PuppetPose WizardSummon(float t) {
    const float lift = Hold(t, 0, 0.25F, 0.78F);
    const Vec2 centre = kWizardChest + Vec2(0, 1.6F * lift);
    return {.offset = centre - kWizardChest,
            .leftLimb = -22 * lift,
            .rightLimb = 105 * lift,
            .ring = {centre, 3.3F * lift, kGold, -160 * t},
            .burst = {centre, 8.5F * lift, kGold.WithAlpha(lift), 260 * t}};
}

// Topples, loses his hat, sees stars, and picks himself up for the next round.
PuppetPose WizardDie(float t) {
    const float down = Hold(t, 0.08F, 0.24F, 0.85F);
    const float sway = Hold(t, 0, 0.08F, 0.08F, 0.16F);
    return {.offset = Vec2(3, 3) * down,
            .roll = -12 * sway + 86 * down,
            .leftLimb = -12 * down,
            .rightLimb = -25 * down,
            .hatLift = 2 * Hold(t, 0.2F, 0.3F, 0.8F, 0.95F),
            .tint = Lerp(Color{}, kLifeless, down),
            .burst = {{-5, 7.5F}, 2.4F * Hold(t, 0.25F, 0.3F, 0.78F, 0.84F), kGold, 700 * t}};
}

void WizardIdle(PuppetPose& pose, float time) {
    pose.scale.y *= 1 + 0.015F * std::sin(2.2F * time);
    pose.head += 2 * std::sin(0.9F * time);
    pose.rightLimb += 4 * std::sin(2.2F * time);
}

constexpr PuppetDesign::Part kBatParts[] = {
    {"wing", LeftLimb, {-18, 8}},
    {"wing", RightLimb, {-18, 8}, true},
    {"body", Body, {0, 0}},
    {"head", Head, {0, 0}},
};
constexpr PuppetDesign::State kBatStates[] = {
    {"Attack", 0.8F, BatAttack},
    {"TakeDamage", 0.8F, BatTakeDamage},
    {"SpellCast", 1.3F, BatSpellCast},
    {"Die", 4, BatDie},
};

constexpr PuppetDesign::Part kWizardParts[] = {
    {"freeArm", RightLimb, {32, -120}},
    {"staffArm", LeftLimb, {-32, -120}},
    {"robe", Body, {0, 0}},
    {"head", Head, {0, -140}},
    {"hat", Hat, {0, -140}},
};
constexpr PuppetDesign::State kWizardStates[] = {
    {"ThrowProjectile", 1.2F, WizardThrowProjectile},
    {"MeleeAttack01", 0.9F, WizardMeleeAttack},
    {"TakeDamage", 0.8F, WizardTakeDamage},
    {"Summon", 1.6F, WizardSummon},
    {"Die", 3.5F, WizardDie},
};

}  // namespace

// An upright screen has room behind the table, a wide one beside it.
PuppetDesign BatDesign() {
    return {.drawing = "art/bat.svg",
            .unit = 0.042F,
            .parts = kBatParts,
            .states = kBatStates,
            .idle = BatIdle,
            .portraitPlace = {-17, 4, 31},
            .landscapePlace = {-25.7F, 4, 7}};
}

PuppetDesign WizardDesign() {
    return {.drawing = "art/wizard.svg",
            .unit = 0.052F,
            .parts = kWizardParts,
            .states = kWizardStates,
            .idle = WizardIdle,
            .portraitPlace = {18, 0.5F, 25.3F},
            .landscapePlace = {26.7F, 0.5F, 1}};
}

}  // namespace vantor
