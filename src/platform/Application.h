#pragma once

#include "platform/Form.h"

namespace zoravel {

/// Owns the library's forms, and ties them and its questions to the host application's window.
class TApplication {
public:
    ~TApplication();

    template <class TSomeForm>
    TSomeForm& CreateForm()
    {
        FreeClosedForms(); // those that the message loop never came to
        return static_cast<TSomeForm&>(*FForms.emplace_back(std::make_unique<TSomeForm>(Handle)));
    }

    void FreeClosedForms();

    /// A modal Yes/No box, which no top-most window of the host's can cover.
    TAnswer Ask(const std::string& Question, const std::string& Caption) const;

    /// The host application's window, or null.
    TWindowHandle Handle = nullptr;

private:
    std::vector<std::unique_ptr<TForm>> FForms;
};

extern TApplication Application;

} // namespace zoravel
