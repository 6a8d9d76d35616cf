#include "app/ShellSection.h"

namespace tavlin {

std::vector<ShellSection> shellSections() {
    return {
        {AppTab::rankings, {}},
    };
}

} // namespace tavlin
