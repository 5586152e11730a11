/*
 * Gives game code the engine's common types under short names. The basic headers for maths,
 * events, time, components and tweens are included whole, while the graphics, physics and UI types
 * are only declared. The using-declarations then bring both groups into the game's namespace.
 */
#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
// A declaration is enough for pointers and references. Code that reaches into one of these types
// must include its engine header itself, as Character.cpp does for `BoxCollider`.
class Animator;
class BoxCollider;
class Button;
class Camera;
class CanvasGroup;
class Graphic;
class Image;
class Label;
class ParticleSystem;
class Slider;
class SpriteLibrary;
class SpriteRenderer;
struct Sprite;
struct SpriteLibraryAsset;
}  // namespace Engine

// The engine's everyday names, which game code uses without their namespace.

namespace Telvaro {

using Engine::Animator;
using Engine::BoxCollider;
using Engine::Button;
using Engine::Camera;
using Engine::CanvasGroup;
using Engine::Color;
using Engine::Component;
using Engine::CycleMode;
using Engine::Ease;
using Engine::Endless;
using Engine::Event;
using Engine::Graphic;
using Engine::Image;
using Engine::Label;
using Engine::Node;
using Engine::ParticleSystem;
using Engine::Random;
using Engine::RectNode;
using Engine::Ref;
using Engine::Sequence;
using Engine::Slider;
using Engine::Sprite;
using Engine::SpriteLibrary;
using Engine::SpriteLibraryAsset;
using Engine::SpriteRenderer;
using Engine::Time;
using Engine::Tween;
using Engine::Vec2;
using Engine::Vec3;
using Engine::Vec4;

namespace Colors = Engine::Colors;

/// Something to do later; it may be absent.
using Action = std::function<void()>;

}  // namespace Telvaro
