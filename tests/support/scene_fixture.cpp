#include "tests/support/scene_fixture.h"
