#pragma once

#include <map>
#include <string>

#include "game/data/BattleTypes.h"

namespace Telvaro {

/// How one kind of projectile flies and lands.
struct ProjectileData {
    /// The share of its path that it covers in a second.
    float Speed = 0;
    bool IsAoe = false;
    float AoeRadius = 1;
    std::string LaunchSound;
    std::string HitSound;
    bool RotateTowardsDirection = true;

    /// How far the path bends; below 0.05 it is straight.
    float CurveStrength = 0.25f;
    /// Where the curve's two inner control points lie, as shares of the path.
    float CurveMidPos1 = 0.4f;
    float CurveMidPos2 = 0.6f;
    /// The sides to which the path may bend; with both, each shot picks one.
    bool HasUpwardCurve = true;
    bool HasDownwardCurve = true;
};

/// The data of every kind of projectile.
struct ProjectilePropertiesSo {
    std::map<ProjectileType, ProjectileData> m_Data;

    /// Null for a type that has none.
    const ProjectileData* GetData(ProjectileType type) const {
        const auto found = m_Data.find(type);
        return found == m_Data.end() ? nullptr : &found->second;
    }
};

}  // namespace Telvaro
