#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Clock.h"
#include "game/foundation/AssetIndex.h"
#include "game/foundation/Prelude.h"

/// The small operations that screens and level objects share.
namespace Telvaro::Helper {

inline Vec3 ChangeX(Vec3 vector, float x) {
    return {x, vector.y, vector.z};
}

inline Vec3 ChangeY(Vec3 vector, float y) {
    return {vector.x, y, vector.z};
}

inline Vec3 ChangeZ(Vec3 vector, float z) {
    return {vector.x, vector.y, z};
}

inline Vec3 ChangeXY(Vec3 vector, float x, float y) {
    return {x, y, vector.z};
}

inline Vec3 ChangeXZ(Vec3 vector, float x, float z) {
    return {x, vector.y, z};
}

inline Vec3 Change(Vec3 vector, std::optional<float> x = {}, std::optional<float> y = {}, std::optional<float> z = {}) {
    return {x.value_or(vector.x), y.value_or(vector.y), z.value_or(vector.z)};
}

inline Color ChangeAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

/// Types the label's text in, letter by letter.
Tween AnimateText(Label& txt, float duration);
Tween AnimateText(Label& txt, std::string text, float duration);

/// Counts from one number to the other.
Tween AnimateNumberForText(Label& txt, int from, int to, float duration, bool convertToK = false,
                           std::string prefix = {}, std::string suffix = {}, Action onComplete = {});
/// Shows one decimal, unless the number is whole.
Tween AnimateNumberForTextFloat(Label& txt, float from, float to, float duration, std::string prefix = {},
                                std::string suffix = {}, Action onComplete = {});

/// Stops the node's tweens and grows it from nothing.
Tween DoPopToDefaultScale(Node& node, float duration = 0.2f, float endScale = 1);
Tween DoPop(Node& node, float from, float to, float duration = 0.25f);

/// From 1000 on in thousands: "1.2k".
std::string ConvertValueToK(int value);
/// "01:02:03", without whole days.
std::string ConvertTimeToCountdownHMS(float seconds);
/// "02:03", without whole hours.
std::string ConvertTimeToCountdownMS(float seconds);
/// The nearest whole number: "1,235".
std::string FormatWithGroups(double value);
/// At most seven significant digits, and no trailing zeros: "2.5".
std::string FormatNumber(float value);
std::string ReplaceAll(std::string text, std::string_view marker, std::string_view replacement);

/// Nothing if either text is not a date.
std::optional<Engine::TimeSpan> GetTimeDifference(std::string_view from, std::string_view to);

void DeleteAllChild(Node& node);

/// The data assets of a type under a folder, inside `AssetIndex::Author`; none in the running game.
template <class T>
std::vector<T*> GetAllData(std::string_view path) {
    return AssetIndex::Search<T>(path);
}

/// Halves go to the even neighbour.
Vec3 RoundToInt(Vec3 vector);
int GetRandomSign();
/// A point on the circle's edge, in the x-z plane.
Vec3 GetRandomPositionInCircle(float radius);
/// The angle is in degrees from +z towards +x.
Vec3 GetVectorXZFromAngle(float angle);
float PulseTime0To1(float time, float frequency = 10);
Vec4 ConvertColorToFloat4(Color color);
Vec4 ConvertColorToFloat4(Engine::Color32 color);
float CalculateNavmeshPathDistance(std::span<const Vec3> corners);

/// Triangles, as indexes into three lists that run side by side.
struct Mesh {
    std::vector<Vec3> Vertices;
    std::vector<Vec2> Uvs;
    std::vector<Vec3> Normals;
    std::vector<int> Triangles;
};

/// A field of view along +z, as one triangle in the x-z plane.
Mesh CreateFovMesh(Vec3 origin, float angle, float viewDistance);

}  // namespace Telvaro::Helper
