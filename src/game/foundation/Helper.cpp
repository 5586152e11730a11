/*
 * Turns values into display text, runs tweens on labels and nodes, and does small vector, colour
 * and mesh calculations. The text tweens give the engine a callback that rewrites the label on
 * each update, and the caller gets the tween back. Number tweens run over a share from 0 to 1 and
 * compute the shown value from it. The formatting functions build on one another: the hour clock
 * reuses the minute clock, and both cut their fields with one shared function. Nothing here keeps
 * state between calls.
 */
#include "game/foundation/Helper.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/graphics/Label.h"
#include "engine/scene/World.h"

namespace Telvaro::Helper {
namespace {

// Skips UTF-8 continuation bytes, so each character counts once at its lead byte. A lead byte from
// 0xf0 on starts a four-byte character, which UTF-16 stores as two units: "é" counts 1, an emoji
// such as U+1F600 counts 2.
int Utf16Length(std::string_view text) {
    int length = 0;
    for (const unsigned char byte : text) {
        if ((byte & 0xc0) != 0x80) length += byte >= 0xf0 ? 2 : 1;
    }
    return length;
}

// An empty action is not attached, because calling an empty `std::function` throws.
Tween WithCompletion(Tween tween, Action onComplete) {
    return onComplete ? tween.OnComplete(std::move(onComplete)) : tween;
}

/// The whole `unit`s in what is left of `seconds` after whole `period`s, in two digits.
std::string ClockField(float seconds, float period, float unit) {
    // Takes off the whole periods first, then counts units: 3725 seconds with period 3600 and unit
    // 60 leave 125, which gives "02".
    const float count = std::floor(std::fmod(seconds, period) / unit);
    return fmt::format("{}{:02.0f}", count < 0 ? "-" : "", std::abs(count));
}

}  // namespace

Tween AnimateText(Label& txt, float duration) {
    txt.m_VisibleCharacters = 0;
    // The cast drops the fraction, so a letter appears only once the count has fully reached it.
    return Tween::Custom(txt, 0, static_cast<float>(Utf16Length(txt.m_Text)), duration,
                         [&txt](float count) { txt.m_VisibleCharacters = static_cast<int>(count); });
}

Tween AnimateText(Label& txt, std::string text, float duration) {
    txt.m_Text = std::move(text);
    return AnimateText(txt, duration);
}

Tween AnimateNumberForText(Label& txt, int from, int to, float duration, bool convertToK, std::string prefix,
                           std::string suffix, Action onComplete) {
    // The tween runs over a share, because a float cannot hold every large balance.
    auto show = [&txt, from, to, convertToK, before = std::move(prefix), after = std::move(suffix)](float share) {
        // With whole-number ends `std::lerp` works in double, which holds every `int` exactly. The
        // clamp keeps an easing that overshoots from pushing the value past either end, where the
        // cast could overflow.
        const int value = static_cast<int>(std::lerp(from, to, std::clamp(share, 0.f, 1.f)));
        txt.m_Text = before + (convertToK ? ConvertValueToK(value) : std::to_string(value)) + after;
    };
    return WithCompletion(Tween::Custom(txt, 0, 1, duration, std::move(show)), std::move(onComplete));
}

Tween AnimateNumberForTextFloat(Label& txt, float from, float to, float duration, std::string prefix,
                                std::string suffix, Action onComplete) {
    auto show = [&txt, from, to, before = std::move(prefix), after = std::move(suffix)](float share) {
        const float value = std::lerp(from, to, share);
        // The inner braces take the precision from the argument after the value. The test sees the
        // unrounded value, so 3 shows as "3" but 2.96 as "3.0".
        txt.m_Text = fmt::format("{}{:.{}f}{}", before, value, value == std::trunc(value) ? 0 : 1, after);
    };
    return WithCompletion(Tween::Custom(txt, 0, 1, duration, std::move(show)), std::move(onComplete));
}

Tween DoPopToDefaultScale(Node& node, float duration, float endScale) {
    // A scale tween that is still running would otherwise go on writing the same scale as the new
    // one.
    Tween::StopAll(node);
    return DoPop(node, 0, endScale, duration);
}

Tween DoPop(Node& node, float from, float to, float duration) {
    node.SetScale(from);
    return Tween::Scale(node, to, duration);
}

std::string ConvertValueToK(int value) {
    if (value < 1000) return std::to_string(value);
    // Rounds to tenths of a thousand as one whole number, so a carry comes out right: 1960 gives
    // 20 and shows as "2k", 1260 gives 13 and shows as "1.3k".
    const int tenths = static_cast<int>(std::nearbyint(static_cast<float>(value) / 1000 * 10));
    return tenths % 10 == 0 ? fmt::format("{}k", tenths / 10) : fmt::format("{}.{}k", tenths / 10, tenths % 10);
}

std::string ConvertTimeToCountdownHMS(float seconds) {
    return ClockField(seconds, 86400, 3600) + ':' + ConvertTimeToCountdownMS(seconds);
}

std::string ConvertTimeToCountdownMS(float seconds) {
    return ClockField(seconds, 3600, 60) + ':' + ClockField(seconds, 60, 1);
}

std::string FormatWithGroups(double value) {
    // Rounding comes before the sign test, so -0.4 shows as "0" and not "-0".
    const double whole = std::round(value);
    std::string digits = fmt::format("{:.0f}", std::abs(whole));
    // Works from the right, so earlier commas never shift `end`: "1234567" becomes "1234,567",
    // then "1,234,567".
    for (std::size_t end = digits.size(); end > 3; end -= 3) digits.insert(end - 3, 1, ',');
    return whole < 0 ? '-' + digits : digits;
}

std::string FormatNumber(float value) {
    // From ten million on, this format switches to an exponent: 12345678 gives "1.234568e+07".
    return fmt::format("{:.7g}", value);
}

std::string ReplaceAll(std::string text, std::string_view marker, std::string_view replacement) {
    // The search resumes behind the inserted text, so a replacement that contains the marker is
    // not replaced again.
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + replacement.size())) {
        text.replace(at, marker.size(), replacement);
    }
    return text;
}

std::optional<Engine::TimeSpan> GetTimeDifference(std::string_view from, std::string_view to) {
    const auto start = Engine::DateTime::Parse(from);
    const auto end = Engine::DateTime::Parse(to);
    if (!start || !end) return std::nullopt;
    return *end - *start;
}

// The loop relies on each child leaving the list at once, which a deferred destroy would not give
// it.
void DeleteAllChild(Node& node) {
    while (!node.Children().empty()) Engine::GetWorld().DestroyNow(*node.Children().back());
}

Vec3 RoundToInt(Vec3 vector) {
    return {std::nearbyint(vector.x), std::nearbyint(vector.y), std::nearbyint(vector.z)};
}

int GetRandomSign() {
    // The upper end is excluded for whole numbers, so the draw is 0 or 1 and the result -1 or 1.
    return Random::Range(0, 2) * 2 - 1;
}

Vec3 GetRandomPositionInCircle(float radius) {
    const float angle = Random::Range(0.f, 2 * Engine::Pi);
    return {std::cos(angle) * radius, 0, std::sin(angle) * radius};
}

Vec3 GetVectorXZFromAngle(float angle) {
    const float radians = Engine::ToRadians(angle);
    return {std::sin(radians), 0, std::cos(radians)};
}

float PulseTime0To1(float time, float frequency) {
    // Moves the sine from -1..1 to 0..1. Time 0 gives 0.5, and at frequency 10 the first peak
    // comes at 0.025.
    return (std::sin(2 * Engine::Pi * frequency * time) + 1) / 2;
}

Vec4 ConvertColorToFloat4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

Vec4 ConvertColorToFloat4(Engine::Color32 color) {
    return {color.r, color.g, color.b, color.a};
}

float CalculateNavmeshPathDistance(std::span<const Vec3> corners) {
    float distance = 0;
    // Starts at the second corner, so a path of no corners or one has length 0.
    for (std::size_t i = 1; i < corners.size(); ++i) distance += glm::distance(corners[i - 1], corners[i]);
    return distance;
}

Mesh CreateFovMesh(Vec3 origin, float angle, float viewDistance) {
    const Vec3 left = GetVectorXZFromAngle(-angle / 2) * viewDistance;
    const Vec3 right = GetVectorXZFromAngle(angle / 2) * viewDistance;
    // For angles between 0 and 180 degrees this order of the factors makes the normal point to +y.
    const Vec3 normal = Engine::Normalized(glm::cross(left, right));
    // The far side is a straight edge, so straight ahead the triangle reaches less than
    // `viewDistance`: at 90 degrees and 10 units, about 7.07. The fourth vertex belongs to no
    // triangle.
    return {.Vertices = {origin, origin + left, origin + right, Vec3(0)},
            .Uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
            .Normals = {normal, normal, normal, Vec3(0)},
            .Triangles = {0, 1, 2}};
}

}  // namespace Telvaro::Helper
