#pragma once
// Ids the stand-in services make once per install: kept in
// "service_ids.json" in the data folder, so every run in one data folder
// sees the same ids and another data folder is another install.
#include <string>
#include <string_view>

namespace svc {

enum class IdShape {
    Installation,  // 22 characters of the URL-safe base-64 alphabet
    Hex32,         // 32 lower-case hexadecimal digits
};

// The id stored under `key`, made and stored first when there is none. An
// id that cannot be stored still answers for this run (with a console line).
// A file that is not a JSON object is kept aside (as File::KeepAside names
// it, with a console line) before new ids are stored in its place; one that
// cannot be kept aside is left alone and the new ids hold for the run.
std::string StoredId(std::string_view key, IdShape shape);

inline constexpr const char* kStoredIdsFileName = "service_ids.json";

}  // namespace svc
