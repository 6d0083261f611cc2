#pragma once
// The builders name the engine's visual description without its namespace:
// every shape, gate caption and tint they author is a plat::Visual.
#include "platform/render/visual.h"

namespace content {

using plat::Shape;
using plat::shape_name;
using plat::Verdict;
using plat::verdict_name;
using plat::Visual;

}  // namespace content
