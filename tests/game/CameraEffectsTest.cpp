/*
 * Checks how far the camera backs off for a screen's shape, at once on a resize, and how a new
 * shake takes over from one still fading.
 */
#include "engine/graphics/CameraRig.h"
#include "game/level/effects/CamShake.h"
#include "game/level/effects/PerspectiveCamResizer.h"
#include "support/EngineTest.h"

namespace Telvaro {
namespace {

using CameraEffectsTest = Engine::EngineTest;

TEST_F(CameraEffectsTest, TheCameraBacksOffOnNarrowScreensAndFollowsAResize) {
    GetRuntime().SetScreen(1080, 2400);
    Node& camera = Root().AddChild("Camera", {1, 2, 0});
    camera.Add<PerspectiveCamResizer>();
    EXPECT_NEAR(glm::distance(camera.Position(), Vec3(1, 2, -11.8f)), 0, 1e-5f);

    GetRuntime().SetScreen(1080, 2112);
    EXPECT_NEAR(camera.Position().z, -11, 1e-5f);
    GetRuntime().SetScreen(1536, 2048);
    EXPECT_EQ(camera.Position().z, -10);
}

TEST_F(CameraEffectsTest, ANewShakeReplacesTheRunningOne) {
    CamShake::Shake(1, 1);  // harmless without a shaker

    auto& camera = Root().AddChild("Camera").Add<Engine::VirtualCamera>();
    Engine::GetWorld().Build([&] { camera.GetNode().Add<CamShake>().m_GameCam = &camera; });
    CamShake::Shake(0.5f, 0.5f);
    Run(0.25f);
    // Half-way a quarter of the strength is left: 0.5 * 0.25 = 0.125 here, and 2 * 0.25 = 0.5 for
    // the next shake.
    EXPECT_NEAR(camera.m_Noise.AmplitudeGain, 0.125f, 1e-4f);

    CamShake::Shake(2, 1);
    // The first shake would have ended during this run, and that must not zero the gain of the
    // second.
    Run(0.5f);
    EXPECT_NEAR(camera.m_Noise.AmplitudeGain, 0.5f, 1e-4f);
    Run(0.6f);
    EXPECT_EQ(camera.m_Noise.AmplitudeGain, 0);
}

}  // namespace
}  // namespace Telvaro
