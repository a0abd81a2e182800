#pragma once
// Run-time errors as the automation language raises them: a number and its text.
// Platform calls raise VbError; the library's error trap catches it. Nothing aborts.

#include <cstdint>
#include <exception>
#include <string>

namespace plat {

// Numbers of the run-time errors the library meets. Automation errors (HRESULTs) are
// carried as negative numbers.
namespace err {
inline constexpr int32_t InvalidCall = 5;
inline constexpr int32_t Overflow = 6;
inline constexpr int32_t OutOfMemory = 7;
inline constexpr int32_t SubscriptOutOfRange = 9;
inline constexpr int32_t DivisionByZero = 11;
inline constexpr int32_t TypeMismatch = 13;
inline constexpr int32_t BadFileName = 52;
inline constexpr int32_t FileNotFound = 53;
inline constexpr int32_t InputPastEnd = 62;
inline constexpr int32_t PathFileAccess = 75;
inline constexpr int32_t PathNotFound = 76;
inline constexpr int32_t ObjectNotSet = 91;
inline constexpr int32_t InvalidUseOfNull = 94;
inline constexpr int32_t ArrayElementMissing = 340;
inline constexpr int32_t AlreadyLoaded = 360;
inline constexpr int32_t CannotUnloadDesignElement = 362;
inline constexpr int32_t ResourceNotFound = 326;
inline constexpr int32_t InvalidPropertyValue = 380;
inline constexpr int32_t ObjectRequired = 424;
inline constexpr int32_t CannotCreateObject = 429;
inline constexpr int32_t MemberNotFound = 438;
inline constexpr int32_t ArgumentNotOptional = 449;
inline constexpr int32_t WrongArgumentCount = 450;
inline constexpr int32_t DuplicateKey = 457;
inline constexpr int32_t CannotCreateImage = 480;
inline constexpr int32_t InvalidPicture = 481;
} // namespace err

// The standard English description of a run-time error number; negative numbers are
// automation errors. Unknown numbers give "Application-defined or object-defined error".
std::string ErrorText(int32_t number);

class VbError : public std::exception {
  public:
    explicit VbError(int32_t number);
    VbError(int32_t number, std::string description);

    int32_t number() const noexcept { return number_; }
    const std::string& description() const noexcept { return description_; }
    const char* what() const noexcept override { return description_.c_str(); }

  private:
    int32_t number_;
    std::string description_;
};

[[noreturn]] void Raise(int32_t number);
[[noreturn]] void Raise(int32_t number, std::string description);

} // namespace plat
