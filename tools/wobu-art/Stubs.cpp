/*
 * Gives four of the writers empty bodies, so calling them writes nothing.
 */
#include "Art.h"
namespace wobu::art {



void WritePets(const std::string&) {}
void WriteEffects(const std::string&) {}
void WriteDisplays(const std::string&) {}
void WriteAnimations(const std::string&) {}
}
