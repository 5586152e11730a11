/*
 * Loads SVG text and finds the parts marked in it. LoadSvg follows data-base from file to file
 * and, on the way back, applies each file's colour swaps to the text of its base. ReadOutline
 * parses SVG text and walks the tree for elements with both an id and a data-pivot. The functions
 * share one error string, where a later message replaces an earlier one, and a bad attribute
 * doesn't stop the walk.
 */
#include "bake/SvgSource.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <sstream>

#include <fmt/core.h>
#include <libxml/parser.h>

namespace Bake {
namespace {

using Engine::Rect;
using Engine::Vec2;
using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

Document ParseXml(const std::string& text, std::string& error) {
    // A static local is set up once even if several threads arrive together, so libxml2 is
    // initialised before any of them parses.
    [[maybe_unused]] static const bool initialised = (xmlInitParser(), true);
    Document document(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                      xmlFreeDoc);
    if (!document) {
        const xmlError* fault = xmlGetLastError();
        error = fault && !text.empty() ? fmt::format("line {}: {}", fault->line, fault->message) : "is empty";
        // The library's messages end in a line break.
        std::erase(error, '\n');
    }
    return document;
}

std::string Attribute(const xmlNode* element, const char* name) {
    // This is a copy that has to be freed. An absent attribute and an empty one both come out as
    // an empty string.
    xmlChar* value = xmlGetProp(element, reinterpret_cast<const xmlChar*>(name));
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

std::istringstream Words(std::string list) {
    std::ranges::replace(list, ',', ' ');
    return std::istringstream(list);
}

/// Nothing if the attribute is absent or wrong.
std::optional<Engine::Vec4> Numbers(const xmlNode* element, const char* name, int count, std::string& error) {
    const std::string text = Attribute(element, name);
    if (text.empty()) return std::nullopt;
    Engine::Vec4 numbers;
    std::istringstream words = Words(text);
    for (int index = 0; index < count; ++index) words >> numbers[index];
    // Too few numbers have already failed the stream, and too many leave an extra word. For a
    // count of 2, "3 4" passes, while "3" and "3 4 5" don't.
    if (std::string extra; words && !(words >> extra)) return numbers;
    error = fmt::format("line {}: {} needs {} number(s), not \"{}\"", element->line, name, count, text);
    return std::nullopt;
}

SvgPart ReadPart(const xmlNode* element, const char* frameAttribute, float scale, std::string& error) {
    SvgPart part{.Scale = scale};
    if (const auto box = Numbers(element, frameAttribute, 4, error)) {
        // The attribute holds a corner and a size: "10 20 30 40" gives a frame from (10, 20) to
        // (40, 60). Its centre is the pivot unless data-pivot says otherwise.
        part.Frame = Rect{{box->x, box->y}, {box->x + box->z, box->y + box->w}};
        part.Pivot = part.Frame->Centre();
        if (part.Frame->IsEmpty()) error = fmt::format("line {}: {} is empty", element->line, frameAttribute);
    }
    if (const auto pivot = Numbers(element, "data-pivot", 2, error)) part.Pivot = Vec2(*pivot);
    if (const auto sides = Numbers(element, "data-border", 4, error)) {
        part.Border = {sides->x, sides->y, sides->z, sides->w};
    }
    // Replaces the scale passed in and doesn't multiply it: a part with 3 under a root with 2 gets
    // 3.
    if (const auto own = Numbers(element, "data-scale", 1, error)) part.Scale = own->x;
    if (part.Scale <= 0) error = fmt::format("line {}: data-scale must be above 0", element->line);
    return part;
}

void FindParts(xmlNode* parent, SvgOutline& outline, std::string& error) {
    for (xmlNode* element = xmlFirstElementChild(parent); element; element = xmlNextElementSibling(element)) {
        const std::string id = Attribute(element, "id");
        if (!id.empty() && !Attribute(element, "data-pivot").empty()) {
            // Checked before the part is added, so the error names the line of the second one.
            if (std::ranges::count(outline.Parts, id, &SvgPart::Id) > 0) {
                error = fmt::format("line {}: a second part is called \"{}\"", element->line, id);
            }
            outline.Parts.push_back(ReadPart(element, "data-frame", outline.Root.Scale, error));
            outline.Parts.back().Id = id;
        }
        // Goes into parts as well as other elements, so nested parts join the same flat list,
        // after the one that holds them.
        FindParts(element, outline, error);
    }
}

std::string Lowered(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

/// All swaps happen at once, so two colours can trade places.
std::string SwapColours(const std::string& svg, const std::string& list, std::string& error) {
    std::map<std::string, std::string> swaps;
    std::istringstream words = Words(list);
    for (std::string old; words >> old;) {
        // The list goes in pairs, the old colour and then the new. An old colour that is named
        // twice takes the last new one.
        if (!(words >> swaps[Lowered(old)])) error = fmt::format("data-swap has no new colour for {}", old);
    }
    std::string swapped;
    for (std::size_t start = 0; start < svg.size();) {
        // Cuts the text into pieces that either start with # and run to a delimiter or hold no #
        // at all: fill="#FF0000" gives fill=", then #FF0000, then the rest. Whole pieces are
        // compared, so #ff0 doesn't match inside #ff0000. A piece has at least one character, so
        // the loop moves on.
        const std::size_t end = svg[start] == '#' ? svg.find_first_of("\"';) \n", start) : svg.find('#', start);
        const std::string piece = svg.substr(start, end - start);
        const auto swap = swaps.find(Lowered(piece));
        swapped += swap == swaps.end() ? piece : swap->second;
        start += piece.size();
    }
    return swapped;
}

std::string LoadSvg(const Path& file, int basesLeft, std::string& error) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) error = fmt::format("cannot read {}", file.filename().string());
    // A plain search spares most work for a file that doesn't mention a base. The word may also
    // stand outside the root element, which the check for an empty base below covers.
    if (!text || text->find("data-base") == std::string::npos) return text.value_or("");

    const Document document = ParseXml(*text, error);
    if (!document) return {};
    const xmlNode* root = xmlDocGetRootElement(document.get());
    const std::string base = Attribute(root, "data-base");
    if (base.empty()) return *text;
    // A circle is noticed by counting and not by comparing names: eight bases in a row are fine,
    // and a ninth is an error.
    if (basesLeft == 0) {
        error = "data-base leads round in a circle";
        return {};
    }
    // The base is looked for beside this file. Of this file just the two root attributes count;
    // the drawing comes from the base, with the base's own swaps already made.
    return SwapColours(LoadSvg(file.parent_path() / base, basesLeft - 1, error), Attribute(root, "data-swap"), error);
}

}  // namespace

std::string LoadSvg(const Path& file, std::string& error) {
    constexpr int LongestChain = 8;
    return LoadSvg(file, LongestChain, error);
}

SvgOutline ReadOutline(const std::string& svg, std::string& error) {
    const Document document = ParseXml(svg, error);
    if (!document) return {};
    xmlNode* root = xmlDocGetRootElement(document.get());
    // The root has to be read first, because FindParts hands its scale down to the parts.
    SvgOutline outline{.Root = ReadPart(root, "viewBox", 1, error)};
    // A viewBox that is there but wrong has already set a more exact error, which is kept.
    if (!outline.Root.Frame && error.empty()) error = "has no viewBox";
    FindParts(root, outline, error);
    return outline;
}

}  // namespace Bake
