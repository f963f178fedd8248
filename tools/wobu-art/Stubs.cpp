#include "Art.h"
namespace wobu::art {

void WriteBlocks(const std::string&) {}
void WriteStages(const std::string&) {}
void WritePets(const std::string&) {}
void WriteEffects(const std::string&) {}
void WriteDisplays(const std::string&) {}
void WriteAnimations(const std::string&) {}
}
