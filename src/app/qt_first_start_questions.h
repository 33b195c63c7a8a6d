#pragma once

#include "app/first_start.h"

namespace pelx {

// The first-start questions as modal dialogs.
class QtFirstStartQuestions : public FirstStartQuestions {
public:
    Choice choose(const QString& folder) override;
    std::optional<NewPassword> newPassword() override;
    std::optional<QString> existingFile() override;
};

}  // namespace pelx
