// The one copy of toml++'s parser and formatter; every other file sees declarations only.
#define TOML_IMPLEMENTATION
#include <toml++/toml.h>
