// What the library throws. These leave the entry points and the analysis objects into the host,
// which must share the library's C++ run time. Besides them only std::bad_alloc can come out.
#pragma once

#include <stdexcept>

namespace zoravel {

/// The base of all the library's exceptions. what() is UTF-8 and fit to show to the user.
struct Exception : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An image's patient position is not one that the header geometry accepts.
struct EDataUnCorrect : Exception {
    using Exception::Exception;
};

/// A typed text is not a number. The window shows this one itself.
struct ETableReadError : Exception {
    using Exception::Exception;
};

/// The image map names a position outside the image list.
struct EListError : Exception {
    using Exception::Exception;
};

/// The host called an operation that the analysis object does not implement.
struct EAbstractError : Exception {
    using Exception::Exception;
};

/// A header value or a magnification makes a divisor zero.
struct EZeroDivide : Exception {
    using Exception::Exception;
};

/// A value is not finite, or lies outside the range that it has to fit.
struct EInvalidOp : Exception {
    using Exception::Exception;
};

/// A centre is too large for its header field. A field of view or a zoom that is too large raises
/// nothing: its low 16 bits are kept.
struct EOverflow : Exception {
    using Exception::Exception;
};

/// The system refused a window, a drawing object or one of the library's resources.
struct EOutOfResources : Exception {
    using Exception::Exception;
};

} // namespace zoravel
