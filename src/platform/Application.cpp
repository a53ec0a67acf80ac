#include "platform/Application.h"

#include "platform/AtExit.h"

#include <tuple>

namespace zoravel {

TApplication Application;

TApplication::~TApplication()
{
    // A form is still open only if the host exits without closing the analysis. Destroying it now
    // would send activation messages to a host that is already gone, so it is left to the system.
    for (auto& form : FForms)
        if (!form->CanBeFreed())
            std::ignore = form.release();
}

void TApplication::FreeClosedForms()
{
    std::erase_if(FForms, [](const auto& Form) { return Form->CanBeFreed(); });
}

TAnswer TApplication::Ask(const std::string& Question, const std::string& Caption) const
{
    const std::vector<TWindowHandle> topMosts = sys::NormalizeAllTopMosts(Handle);
    const TAtExit restore([&] { sys::RestoreTopMosts(topMosts); });
    return sys::ShowBox(Handle, Question, Caption, TBoxStyle::YesNo);
}

} // namespace zoravel
