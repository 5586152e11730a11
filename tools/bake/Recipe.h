#pragma once

#include <string>
#include <vector>

#include "bake/Files.h"

namespace Bake {

/// One voice of a recipe and the notes that it plays. docs/sound.md describes the fields.
struct Layer {
    struct Note {
        /// In steps.
        int Start = 0;
        int Steps = 1;
        float Hertz = 0;
    };

    std::string Wave = "sine";
    std::vector<Note> Notes;
    /// Pairs of a multiple of the note's frequency and a gain in decibels.
    std::vector<float> Overtones;
    float At = 0;
    float Step = 0.1f;
    float Length = 0.2f;
    float Attack = 0.004f;
    float Decay = 3;
    float Glide = 0;
    float Gain = 0;
    std::string Effects;
};

/// How one sound group is made.
struct Recipe {
    std::string Name;
    std::vector<Layer> Layers;
    std::string Effects;
    std::vector<float> Variations{0};
    float Level = -22;
    /// Seconds; zero for a sound that plays once.
    float Loop = 0;
    int Voices = 1;

    /// The file and line.
    std::string Source;
    /// The recipe and its instruments, spelt out: equal texts make equal sounds.
    std::string Text;
    std::string Error;
};

/// Every recipe in the folder's TOML files. A file that cannot be parsed gives one recipe, with the error.
std::vector<Recipe> ReadRecipes(const Path& folder);

}  // namespace Bake
