/*
 * Turns a run-time error number into its text and throws both as a VbError. Raise with a number
 * alone gets the text from ErrorText through the constructor, while the overload with a
 * description carries the caller's text. The text is stored when the error is built, so reading it
 * later needs no lookup.
 */
#include "automation/error.h"

#include <unordered_map>

namespace plat {

std::string ErrorText(int32_t number) {
    // Built once, on the first call, and only read afterwards.
    static const std::unordered_map<int32_t, const char*> texts = {
        {err::InvalidCall, "Invalid procedure call or argument"},
        {err::Overflow, "Overflow"},
        {err::OutOfMemory, "Out of memory"},
        {err::SubscriptOutOfRange, "Subscript out of range"},
        {err::DivisionByZero, "Division by zero"},
        {err::TypeMismatch, "Type mismatch"},
        {err::BadFileName, "Bad file name or number"},
        {err::FileNotFound, "File not found"},
        {err::InputPastEnd, "Input past end of file"},
        {err::PathFileAccess, "Path/File access error"},
        {err::PathNotFound, "Path not found"},
        {err::ObjectNotSet, "Object variable or With block variable not set"},
        {err::InvalidUseOfNull, "Invalid use of Null"},
        {err::ArrayElementMissing, "Control array element doesn't exist"},
        {err::AlreadyLoaded, "Object already loaded"},
        {err::CannotUnloadDesignElement, "Can't unload controls created at design time"},
        {err::InvalidPropertyValue, "Invalid property value"},
        {err::ObjectRequired, "Object required"},
        {err::CannotCreateObject, "ActiveX component can't create object"},
        {err::MemberNotFound, "Object doesn't support this property or method"},
        {err::ArgumentNotOptional, "Argument not optional"},
        {err::WrongArgumentCount, "Wrong number of arguments or invalid property assignment"},
        {err::DuplicateKey, "This key is already associated with an element of this collection"},
        {err::CannotCreateImage, "Can't create AutoRedraw image"},
        {err::InvalidPicture, "Invalid picture"},
    };
    // Negative numbers are answered before the lookup, as the table holds positive ones only.
    if (number < 0) return "Automation error";
    auto it = texts.find(number);
    return it != texts.end() ? it->second : "Application-defined or object-defined error";
}

VbError::VbError(int32_t number) : number_(number), description_(ErrorText(number)) {}

// The given text is kept as it is, even when empty; the table is not consulted.
VbError::VbError(int32_t number, std::string description)
    : number_(number), description_(std::move(description)) {}

// Never returns, so callers may end a non-void branch with it and need no return value there.
void Raise(int32_t number) {
    throw VbError(number);
}

void Raise(int32_t number, std::string description) {
    throw VbError(number, std::move(description));
}

} // namespace plat
