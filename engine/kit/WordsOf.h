#pragma once
// An object's name as a player reads it, the caption a look takes when it
// is given none (ObjectBuilder::Look): words run together with capitals
// parted ("CottonPad" -> "Cotton pad"), underscores as spaces and the
// numbers that tell copies apart dropped ("Plate2" -> "Plate"). Other
// names stand as they are.
#include <string>
#include <string_view>

namespace eng::kit {

std::string WordsOf(std::string_view name);

}  // namespace eng::kit
