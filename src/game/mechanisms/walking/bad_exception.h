/*
 * Carries a message and, optionally, the exception that led to it, and offers static helpers that
 * throw it. The helpers are [[noreturn]], so a function that ends in one needs no return value
 * after it.
 */
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace vorrel::strida {

/// The walking package's only error: impossible geometry, or a helper that was never written.
class BadException : public std::runtime_error {
public:
    BadException() : std::runtime_error("") {}
    explicit BadException(const std::string& message) : std::runtime_error(message) {}
    BadException(const std::string& message, std::exception_ptr cause) : std::runtime_error(message), cause(cause) {}
    // what() is empty here, so the reason can be read only through Cause().
    explicit BadException(std::exception_ptr cause) : std::runtime_error(""), cause(cause) {}

    // Null when no cause was given; check before std::rethrow_exception, which needs a non-null
    // pointer.
    std::exception_ptr Cause() const { return cause; }

    [[noreturn]] static void die(const std::string& message) { throw BadException(message); }
    [[noreturn]] static void die(const std::string& message, std::exception_ptr reason)
    {
        throw BadException(message, reason);
    }
    [[noreturn]] static void die(std::exception_ptr reason) { throw BadException(reason); }
    [[noreturn]] static void notImplemented() { throw BadException("not implemented"); }
    [[noreturn]] static void shouldNeverReachHere(const std::string& message = "")
    {
        throw BadException("should never reach here " + message);
    }

private:
    std::exception_ptr cause;
};

} // namespace vorrel::strida
