#include "bake/Quantise.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace Bake {
namespace {

constexpr std::size_t MaxColours = 256;

// How far any channel of a texel may be from the true one, as long as the palette has room.
constexpr int GradientTolerance = 1;
constexpr int EdgeTolerance = 14;

/// A texel that is further than this from a neighbour lies on an edge.
constexpr int EdgeContrast = 12;

struct Use {
    std::uint32_t Colour = 0;
    int Count = 0;
    int CountOffEdges = 0;
};

int Distance(std::uint32_t first, std::uint32_t second) {
    int largest = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        largest = std::max(largest, std::abs(int(first >> shift & 255) - int(second >> shift & 255)));
    }
    return largest;
}

bool IsOnEdge(const Bitmap& bitmap, int x, int y) {
    const std::uint32_t colour = bitmap.At(x, y);
    const auto contrasts = [&](int dx, int dy) {
        const std::uint32_t neighbour =
            bitmap.At(std::clamp(x + dx, 0, bitmap.Width - 1), std::clamp(y + dy, 0, bitmap.Height - 1));
        return neighbour != colour && Distance(neighbour, colour) > EdgeContrast;
    };
    return contrasts(-1, 0) || contrasts(1, 0) || contrasts(0, -1) || contrasts(0, 1);
}

/// The colours that cover the most ground come first.
std::vector<Use> CountUses(const Bitmap& bitmap) {
    std::unordered_map<std::uint32_t, Use> byColour;
    for (int y = 0; y < bitmap.Height; ++y) {
        for (int x = 0; x < bitmap.Width; ++x) {
            Use& use = byColour[bitmap.At(x, y)];
            use.Colour = bitmap.At(x, y);
            ++use.Count;
            use.CountOffEdges += !IsOnEdge(bitmap, x, y);
        }
    }
    std::vector<Use> uses;
    for (const auto& [colour, use] : byColour) uses.push_back(use);
    std::ranges::sort(uses, std::greater(),
                      [](const Use& use) { return std::tuple(use.CountOffEdges, use.Count, use.Colour); });
    return uses;
}

/// Gives up, with one colour too many, if the palette needs more slack.
std::vector<std::uint32_t> ChoosePalette(const std::vector<Use>& uses, int slack) {
    constexpr int FewTexels = 4;
    std::vector<std::uint32_t> palette;
    for (const Use& use : uses) {
        int tolerance = use.CountOffEdges > FewTexels ? GradientTolerance + slack : EdgeTolerance + 2 * slack;
        if (use.Colour == 0) tolerance = 0;
        const auto serves = [&](std::uint32_t colour) { return Distance(colour, use.Colour) <= tolerance; };
        if (std::ranges::none_of(palette, serves)) palette.push_back(use.Colour);
        if (palette.size() > MaxColours) break;
    }
    return palette;
}

}  // namespace

IndexedBitmap Quantise(const Bitmap& bitmap) {
    const std::vector<Use> uses = CountUses(bitmap);
    IndexedBitmap result{.Width = bitmap.Width, .Height = bitmap.Height};
    int slack = 0;
    do {
        result.Palette = ChoosePalette(uses, slack++);
    } while (result.Palette.size() > MaxColours);
    // In order, a gradient's indices form a slope, which compresses well.
    std::ranges::sort(result.Palette);

    std::unordered_map<std::uint32_t, std::uint8_t> nearest;
    for (const Use& use : uses) {
        const auto distance = [&](std::uint32_t colour) { return Distance(colour, use.Colour); };
        nearest[use.Colour] = std::ranges::min_element(result.Palette, {}, distance) - result.Palette.begin();
    }
    result.Indices.reserve(bitmap.Texels.size());
    for (const std::uint32_t colour : bitmap.Texels) result.Indices.push_back(nearest[colour]);
    return result;
}

}  // namespace Bake
