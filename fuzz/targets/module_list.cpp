// The module list reader: the module names and sound switch, and each module's
// applications with their variable lists, as the launcher and the ingestor read them.
#include "fuzz/fuzz_target.h"
#include "shared/module_list.h"

MS_FUZZ_TARGET {
    const std::string text = fuzz::content(data, size);
    fuzz::reading([&] {
        const shared::ModuleList list(text, fuzz::kName);
        const shared::ModuleNames names = list.moduleNames();
        std::size_t shown = 0;
        for (const auto& m : names.modules) {
            for (const auto& a : list.applicationsOf(m)) {
                shared::ModuleList::codesOf(list.requiredVariables(a));
                // Every application's list once is enough to reach every line.
                if (shown++ < 64) fuzz::reading([&] { list.shownVariables(m, a); });
            }
        }
        fuzz::reading([&] { list.shownVariables("", ""); });
        list.requiredVariables("");
    });
    return 0;
}
