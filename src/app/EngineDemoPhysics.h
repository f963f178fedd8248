#pragma once

namespace wobu {

// The demo's moving parts: boxes that fall and stack under physics, and a particle burst.
void BuildEngineDemoPhysicsAndParticles();

}  // namespace wobu
