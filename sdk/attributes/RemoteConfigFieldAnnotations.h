#pragma once
// The annotations attached to the SDK's own records: the default-entry
// records of remote configuration show each default field only for its
// data type, and the key field by whether the entry uses a custom key.
// Attached by record and field name, for an editing tool to look up.
#include <string>
#include <string_view>
#include <vector>

#include "sdk/attributes/FieldAttributes.h"

namespace Veltra {

struct FieldAnnotation {
    std::string record;
    std::string field;
    ConditionalFieldAttribute attribute;
};

class RemoteConfigFieldAnnotations {
public:
    static const std::vector<FieldAnnotation>& All();
    // The annotation of that record's field; none when it has none.
    static const ConditionalFieldAttribute* Find(std::string_view record, std::string_view field);
};

}  // namespace Veltra
