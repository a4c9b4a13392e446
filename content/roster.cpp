// The eleven fighters in the order of the asset table, each described in its own
// content/fighter_<name>.cpp.
#include "content/fighter.h"

namespace content {

std::vector<FighterSpec> MakeRoster() {
  std::vector<FighterSpec> roster;
  roster.push_back(MakeCollet());
  roster.push_back(MakeNothfeir());
  roster.push_back(MakeJoe());
  roster.push_back(MakeGyril());
  roster.push_back(MakeMetchen());
  roster.push_back(MakeAldis());
  roster.push_back(MakeReia());
  roster.push_back(MakeFaulona());
  roster.push_back(MakeIce());
  roster.push_back(MakeDhast());
  roster.push_back(MakeOldcollet());
  return roster;
}

}  // namespace content
