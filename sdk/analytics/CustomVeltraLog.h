#pragma once
// An event whose name and parameter list are chosen at run time. Posting
// sends a copy of the list with the additions of every post; the object's
// own list stays as it was built, so posting it again sends the same event.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/analytics/VeltraLogBase.h"

namespace Veltra {

enum class veltra_log_enum : int32_t { cmp_impression = 0, cmp_user_consent = 1, cmp_user_do_not_consent = 2 };

std::string ToString(veltra_log_enum log);

class CustomVeltraLog : public VeltraLogBase {
public:
    CustomVeltraLog(std::string_view name, std::vector<LogParameter> logs);
    CustomVeltraLog(veltra_log_enum log, std::vector<LogParameter> logs);

    std::string EventName() const override { return _name; }
    std::unique_ptr<VeltraLogBase> Clone() const override { return std::make_unique<CustomVeltraLog>(*this); }
    const std::vector<LogParameter>& logs() const { return _logs; }

protected:
    std::vector<LogParameter> GetParameters() override { return _logs; }

private:
    std::vector<LogParameter> _logs;
    std::string _name;
};

}  // namespace Veltra
