#pragma once
// The random draws of the AddOns helpers, in one place so they can move to the
// device service's seeded generator with a one-line change each. Until then a
// small generator seeded from the engine's configured seed; a new process starts
// its sequence again, so runs repeat exactly.
namespace AddOns::detail {

// Both ends included.
float RandomRange(float minInclusive, float maxInclusive);
// Upper end excluded; min when the range is empty.
int RandomRange(int minInclusive, int maxExclusive);

}  // namespace AddOns::detail
