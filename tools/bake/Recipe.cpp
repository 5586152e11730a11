/*
 * Turns a folder's TOML files into recipes, one for each top-level entry outside the instruments
 * file. ReadRecipe reads a group's settings and hands each layer to ReadLayer, which merges in its
 * instrument and has ReadNotes turn the score into timed notes. They share the recipe's one Error,
 * where a later message replaces an earlier one, and mostly read on after a fault. Text grows
 * along the way from the same tables, so that it changes whenever they do.
 */
#include "bake/Recipe.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include <fmt/core.h>
#include <toml++/toml.h>

namespace Bake {
namespace {

constexpr std::string_view InstrumentsFile = "instruments.toml";

/// Reads the keys of one table, and complains of those that are wrong or that nobody asked for.
class Fields {
public:
    Fields(const toml::table& table, std::string& error) : _table(table), _error(error) {}

    template <class T>
    void Read(std::string_view key, T& value) {
        const toml::node* node = Find(key);
        // An absent key leaves the value alone, so the defaults of Layer and Recipe stand.
        if (node && !Convert(*node, value)) _error = fmt::format("\"{}\" is of the wrong type", key);
    }

    const toml::node* Find(std::string_view key) {
        // Noted even if the table lacks it, so a call to Find is enough to make RejectOthers
        // accept a key.
        _known.insert(key);
        return _table.get(key);
    }

    // Has to come after the last Read or Find, or it would complain of keys that are still to be
    // asked for.
    void RejectOthers() {
        for (const auto& [key, value] : _table) {
            if (!_known.contains(key)) _error = fmt::format("there is no setting \"{}\"", key.str());
        }
    }

private:
    template <class T>
    static bool Convert(const toml::node& node, T& value) {
        const std::optional<T> converted = node.value<T>();
        if (converted) value = *converted;
        return converted.has_value();
    }

    static bool Convert(const toml::node& node, std::vector<float>& values) {
        values.clear();
        // Adds a slot and converts into it. The first item that isn't a number ends the loop and
        // leaves the list partly filled.
        const auto append = [&](const toml::node& item) { return Convert(item, values.emplace_back()); };
        return node.is_array() && std::all_of(node.as_array()->begin(), node.as_array()->end(), append);
    }

    const toml::table& _table;
    std::string& _error;
    // Views of the callers' keys, which must outlive this object, as string literals do.
    std::set<std::string_view> _known;
};

/// Of a note such as "F#4", or of a plain number; zero for anything else.
float ToHertz(const std::string& word) {
    // A letter's position is its distance from C in semitones: D is at 2, F at 5 and A at 9.
    constexpr std::string_view Scale = "C-D-EF-G-A-B";
    std::istringstream text(word);
    // An empty word has a null character here, so it is tried as a number and gives zero.
    if (word[0] < 'A' || word[0] > 'G') {
        float hertz = 0;
        return text >> hertz && text.eof() ? hertz : 0;
    }
    int semitone = static_cast<int>(Scale.find(static_cast<char>(text.get())));
    if (text.peek() == '#' || text.peek() == 'b') semitone += text.get() == '#' ? 1 : -1;
    int octave = 0;
    // Counted from A4 at 440 Hz. For "F#4" the semitone is 5 + 1 = 6, and 440 * 2^((6 - 9) / 12)
    // is about 370.
    return text >> octave && text.eof() ? 440 * std::exp2((semitone - 9) / 12.f + octave - 4) : 0;
}

std::vector<Layer::Note> ReadNotes(const std::string& score, std::string& error) {
    std::vector<Layer::Note> notes;
    std::istringstream words(score);
    int step = 0;
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        if (word == "-") {
            // Lengthens each note that ends at this step, so a whole chord is held. In "A4 - .
            // C4", A4 gets 2 steps and C4 starts at step 3. After a rest nothing ends here, and
            // the step stays silent.
            for (Layer::Note& note : notes) note.Steps += note.Start + note.Steps == step;
        } else if (word != ".") {
            std::istringstream chord(word);
            for (std::string name; std::getline(chord, name, '+');) {
                notes.push_back({.Start = step, .Hertz = ToHertz(name)});
                if (notes.back().Hertz <= 0) error = fmt::format("\"{}\" is not a note", name);
            }
        }
        ++step;
    }
    return notes;
}

Layer ReadLayer(toml::table table, const toml::table& instruments, Recipe& recipe) {
    if (const auto name = table["like"].value<std::string>()) {
        const toml::table* instrument = instruments[*name].as_table();
        if (!instrument) recipe.Error = fmt::format("there is no instrument \"{}\"", *name);
        // Inserting skips keys that are already there, so the layer's own settings win over the
        // instrument's.
        if (instrument) table.insert(instrument->begin(), instrument->end());
    }
    // Taken after the merge, so that a changed instrument also changes the text of the recipes
    // that use it.
    recipe.Text += (std::ostringstream() << table).str();

    Layer layer;
    std::string score = "A4";
    Fields fields(table, recipe.Error);
    // Read above already; this marks the key as known.
    fields.Find("like");
    fields.Read("wave", layer.Wave);
    fields.Read("notes", score);
    fields.Read("overtones", layer.Overtones);
    fields.Read("at", layer.At);
    fields.Read("step", layer.Step);
    fields.Read("length", layer.Length);
    fields.Read("attack", layer.Attack);
    fields.Read("decay", layer.Decay);
    fields.Read("glide", layer.Glide);
    fields.Read("gain", layer.Gain);
    fields.Read("effects", layer.Effects);
    fields.RejectOthers();
    layer.Notes = ReadNotes(score, recipe.Error);
    if (layer.Overtones.size() % 2 != 0) recipe.Error = "\"overtones\" needs a gain after each multiple";
    if (layer.At < 0 || layer.Step <= 0 || layer.Length <= 0 || layer.Attack <= 0 || layer.Decay < 0) {
        recipe.Error = "a layer has a time that is not above 0";
    }
    return layer;
}

void ReadRecipe(const toml::table& table, const toml::table& instruments, Recipe& recipe) {
    // The name is part of the text because it goes into the baked bytes: two groups with equal
    // tables must not share a result.
    recipe.Text = recipe.Name + (std::ostringstream() << table).str();
    Fields fields(table, recipe.Error);
    fields.Read("effects", recipe.Effects);
    fields.Read("variations", recipe.Variations);
    fields.Read("level", recipe.Level);
    fields.Read("loop", recipe.Loop);
    fields.Read("voices", recipe.Voices);
    const toml::node* layers = fields.Find("layers");
    fields.RejectOthers();
    if (recipe.Variations.empty() || recipe.Voices < 1) recipe.Error = "needs at least one variation and one voice";
    if (!layers || !layers->is_array_of_tables()) {
        recipe.Error = "needs a list of layers";
        return;
    }
    for (const toml::node& layer : *layers->as_array()) {
        recipe.Layers.push_back(ReadLayer(*layer.as_table(), instruments, recipe));
    }
}

// A file that can't be read counts as an empty one. One that can't be parsed adds a nameless
// recipe that carries the error, and gives an empty table so that the caller can go on.
toml::table Parse(const Path& file, std::vector<Recipe>& recipes) {
    toml::parse_result parsed = toml::parse(ReadFile(file).value_or(""));
    if (parsed) return std::move(parsed).table();
    recipes.push_back({.Source = fmt::format("{}:{}", file.string(), parsed.error().source().begin.line),
                       .Error = std::string(parsed.error().description())});
    return {};
}

}  // namespace

std::vector<Recipe> ReadRecipes(const Path& folder) {
    std::vector<Recipe> recipes;
    const toml::table instruments = Parse(folder / InstrumentsFile, recipes);
    for (const Path& file : ListFiles(folder, ".toml")) {
        if (file.filename() == InstrumentsFile) continue;
        const toml::table groups = Parse(file, recipes);
        for (const auto& [name, node] : groups) {
            Recipe recipe{.Name = std::string(name.str()),
                          .Source = fmt::format("{}:{}: {}", file.string(), node.source().begin.line, name.str())};
            // An entry that isn't a table is read as an empty one, and so ends with the error
            // about its layers.
            ReadRecipe(node.is_table() ? *node.as_table() : toml::table(), instruments, recipe);
            // Looked up before this recipe is added and across all files so far, so the later
            // definition gets the error.
            if (std::ranges::count(recipes, recipe.Name, &Recipe::Name) > 0) recipe.Error = "is defined twice";
            recipes.push_back(std::move(recipe));
        }
    }
    return recipes;
}

}  // namespace Bake
