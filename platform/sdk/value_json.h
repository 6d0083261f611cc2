#pragma once
// JSON forms of SDK parameter lists for the journal: an ordered list of
// {"name": ..., "value": ..., "type": ...} so order and type stay readable.
#include <nlohmann/json.hpp>

#include "platform/sdk/event_analytics.h"
#include "platform/sdk/remote_config_analytics.h"

namespace plat::sdk {

nlohmann::json to_json(const Attributes& attributes);
nlohmann::json to_json(const std::vector<Parameter>& parameters);

}  // namespace plat::sdk
