#pragma once

namespace zoravel {

/// Runs a function when it goes out of scope.
template <class TUndo>
class [[nodiscard]] TAtExit {
public:
    explicit TAtExit(TUndo Undo) : FUndo(Undo) {}
    ~TAtExit() { FUndo(); }
    TAtExit(const TAtExit&) = delete;
    TAtExit& operator=(const TAtExit&) = delete;

private:
    TUndo FUndo;
};

} // namespace zoravel
