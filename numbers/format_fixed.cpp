// FormatFixed rounds with a bias of 0.4999 units of the last kept digit and
// truncation, writes the rounded number with 15 significant digits, and, for
// numbers of magnitude 1 or more, adds a nudge of 1e-9 away from zero before
// the digits are written.  The rounding, the nudge and the cutting of long
// integer parts are all visible in the result labels.

#include "numbers/format_fixed.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "numbers/decimal15.h"
#include "geodesy/error.h"
#include "numbers/powers_of_ten.h"
#include "geodesy/strip.h"

namespace Numbers {
namespace {

constexpr double BlankLimit = 1e13;      // values above it are shown as blanks
constexpr double RoundingBias = 0.4999;  // in units of the last kept digit
constexpr double Nudge = 1e-9;           // added away from zero before writing
// Up to this many decimals the nudge never reaches the digits shown.
constexpr int MaxDecimalsOfWholeDigits = 8;
// The widest integer part of those texts: the blanks stored in front of it
// take two words.
constexpr int MaxWidthOfWholeDigits = 16;

// The room of a number text N(x): the sign position and the digits.
constexpr std::size_t NumberTextRoom = 1 + MaxDecimalTextLength;

// How the steps treat a value that their width cannot hold.
enum class Overlong {
  Cut,    // FormatFixed: blanks above BlankLimit, the integer text cut to W
  Whole,  // every value through the ordinary steps, whole numbers of 1e15
          // and more in plain digits (as a wide field holds them)
};

// The number text N(x) written to dst: sign position ("-" or a blank),
// then |x| with 15 significant digits, "." as decimal point, no trailing
// zeros.  From 1e15 on FormatFixed keeps the exponent form of the 15
// digits; the whole text writes them followed by the zeros up to the point.
// Returns the end of the text.
char* WriteNumberText(char* dst, double x, Overlong overlong) {
  const Decimal15 d = ToDecimal15(x);
  *dst++ = d.negative ? '-' : ' ';
  if (overlong == Overlong::Whole && d.exponent >= 15) {
    dst = std::copy_n(d.digits, d.count, dst);
    return std::fill_n(dst, d.exponent + 1 - d.count, '0');
  }
  return WriteDecimal(dst, d, -1000);
}

// 10^D: exact for D up to 22, as pow gives it, without calling pow.
double PowerOfTen(int D) {
  return D < static_cast<int>(ExactPow10.size()) ? ExactPow10[D] : std::pow(10.0, D);
}

// (s * RoundingBias) / P for s = 1 and D from 0 to 15, the same quotients
// formed once; s = -1 gives exactly their negatives and s = 0 gives 0.
struct BiasTable {
  double q[16];
  constexpr BiasTable() : q{} {
    double P = 1;
    for (int D = 0; D < 16; ++D, P *= 10) q[D] = (1.0 * RoundingBias) / P;
  }
};
constexpr BiasTable BiasOverP;

double Sign(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

double Truncated(double v) {
  if (std::isinf(v)) Geodesy::Raise(Geodesy::ErrOverflow);
  return std::trunc(v);
}

// The number of decimal digits of x >= 1.
int DigitCount(std::uint32_t x) {
  int n = 1;
  for (; x >= 10; x /= 10) ++n;
  return n;
}

// The bytes that WriteWholeDigits writes to dst at most: its longest text,
// and the blanks stored in front.
static_assert(FixedTextRoom >= MaxWidthOfWholeDigits + 1 + MaxDecimalsOfWholeDigits && FixedTextRoom >= 16);

// The text of the usual case for |v| >= 1 when m = |v P| truncated has
// fewer than 16 digits and D <= 8: the digits of m with the point D places
// from the right, the integer digits cut to W characters as the general
// steps cut them.  For then the 15 digits of n = (v P, truncated) / P +
// s nudge are those of m (followed by the nudge's digit where m has fewer
// than 15): m / P lies on the grid of 15 significant digits, the rounding
// of the division and of the addition stay below half a step of that grid,
// and the nudge is either below half a step too or, as a whole step, lands
// behind the D decimals shown (D <= 8 < 9).
//
// Written here for whole parts m / 10^D of at most eight digits and W up to
// MaxWidthOfWholeDigits: every coordinate and height of the program.  It
// is the text of every gkconv line, and written from its end, two digits a
// step, it takes a third of the time of the general steps.  Returns the end of the text
// written to dst, or nullptr, having written nothing, for every other case.
inline char* WriteWholeDigits(char* dst, double value, int W, int D) {
  if (D < 1 || D > MaxDecimalsOfWholeDigits || W < 0 || W > MaxWidthOfWholeDigits ||
      !(value <= BlankLimit && value >= -1e15)) {
    return nullptr;
  }
  const double bias = BiasOverP.q[D];
  const double v = value + (value > 0 ? bias : (value < 0 ? -bias : 0.0));
  const double t = std::fabs(v * ExactPow10[D]);
  if (!(std::fabs(v) >= 1 && t < 1e15)) return nullptr;
  const std::uint64_t m = static_cast<std::uint64_t>(static_cast<std::int64_t>(t));  // t truncated
  const std::uint64_t whole = m / Pow10Int[D];
  if (whole >= 100000000) return nullptr;
  std::uint32_t decimals = static_cast<std::uint32_t>(m - whole * Pow10Int[D]);

  // The whole digits fill the W places from the right, the sign position
  // in front of them; with more digits than places the general steps cut
  // them.
  std::uint32_t w = static_cast<std::uint32_t>(whole);
  if (W < 8 && DigitCount(w) > W) return nullptr;
  // The text is written from its end, two digits a step, behind blanks
  // stored in front (a whole word each), and none of it is read back.
  std::memset(dst, ' ', 16);
  char* p = dst + W + 1 + D;
  for (int k = D; k >= 2; k -= 2) {
    p -= 2;
    std::memcpy(p, DigitPairs + 2 * (decimals % 100), 2);
    decimals /= 100;
  }
  if (D % 2) *--p = static_cast<char>('0' + decimals);
  *--p = '.';
  for (; w >= 100; w /= 100) {
    p -= 2;
    std::memcpy(p, DigitPairs + 2 * (w % 100), 2);
  }
  if (w >= 10) {
    p -= 2;
    std::memcpy(p, DigitPairs + 2 * w, 2);
  } else {
    *--p = static_cast<char>('0' + w);
  }
  if (v < 0 && p != dst) p[-1] = '-';
  return dst + W + 1 + D;
}

// The other usual cases written straight into dst: 1 <= D <= 15, W <= 40,
// a value that is neither blanked nor huge.  The steps are those below, with
// the text laid out around the place of its point in a buffer of blanks:
// the whole digits and the sign position end in front of the point, the
// decimals follow it, filled with zeros, and the result is the W characters
// in front of the point, the point and D decimals.  The tests against a
// literal reading of the steps tie them to the general steps, which stay
// for every other case.  Returns the end of the text written to dst, or
// nullptr, having written nothing, for every other case.
char* WriteAroundPoint(char* dst, double value, int W, int D) {
  if (D < 1 || D > 15 || W < 0 || W > 40 || !(value <= BlankLimit && value >= -1e15)) return nullptr;
  const double s = Sign(value);
  const double P = PowerOfTen(D);
  const double bias = BiasOverP.q[D];
  const double v = value + (s > 0 ? bias : (s < 0 ? -bias : 0.0));

  char buffer[96];
  char* const point = buffer + 48;
  std::memset(buffer, ' ', 48);
  std::memset(point + 1, '0', 32);
  if (std::fabs(v) >= 1) {
    // Magnitude 1 or more: n = (v P, truncated) / P + s nudge, written with
    // 15 digits.
    const double t = v * P;
    if (!(std::fabs(t) < 1e18)) return nullptr;
    const double n = std::trunc(t) / P + s * Nudge;
    std::uint64_t q;
    int E;
    if (!Significand15(n, q, E) || E < 0) return nullptr;
    // The 15 digits followed by zeros: the whole digits go in front of the
    // point, the decimals behind it (a trailing zero that the number text
    // drops comes back as a filling zero).
    char digits[32];
    WriteDigits15(q, digits);
    std::memset(digits + 15, '0', 16);
    std::memcpy(point - (E + 1), digits, 16);
    std::memcpy(point + 1, digits + E + 1, 16);
    point[-(E + 2)] = n < 0 ? '-' : ' ';
  } else {
    // A fraction: m = v P truncated; sign position, "0." and the digits of
    // |m| behind D - (digits of |m|) zeros.
    const double t = std::trunc(v * P);
    const bool negative = t < 0;  // -0 is written with a blank
    std::uint64_t m = static_cast<std::uint64_t>(negative ? -t : t);
    char* d = point + D + 1;
    do {
      if (d == point + 1) return nullptr;  // more digits than decimals
      *--d = static_cast<char>('0' + m % 10);
      m /= 10;
    } while (m != 0);
    point[-1] = '0';
    point[-2] = negative ? '-' : ' ';
  }
  *point = '.';
  const std::size_t length = static_cast<std::size_t>(W + 1 + D);
  std::memcpy(dst, point - W, length);
  return dst + length;
}

// The usual cases: those of WriteWholeDigits, then the others.
char* WriteUsual(char* dst, double value, int W, int D) {
  if (char* end = WriteWholeDigits(dst, value, W, D)) return end;
  return WriteAroundPoint(dst, value, W, D);
}

// The general steps, for every case the usual ones leave.  The text T of
// the algorithm is W blanks followed by a number text; the result is the W
// characters in front of its first ".", the point and the first D
// characters behind it, filled with zeros.  The steps are planned first,
// which raises every error, and then written into the caller's buffer.
struct GeneralText {
  enum class Form {
    Blank,     // 1. large positive values: blanks
    Whole,     // 2. D <= 0: the number text right-aligned in W characters
    Decimals,  // 3. the number text around its point
    Fraction,  // 3. "0." and `zeros` zeros in front of the digits of the number text
  };
  Form form = Form::Blank;
  std::size_t length = 0;  // of the whole result
  char number[NumberTextRoom];
  std::size_t numberLength = 0;
  std::size_t zeros = 0;  // Fraction: zeros between the point and the digits

  std::string_view Number() const { return {number, numberLength}; }
};

GeneralText PlanGeneral(double value, std::int16_t W, std::int16_t D, Overlong overlong = Overlong::Cut) {
  if (std::isnan(value)) Geodesy::Raise(Geodesy::ErrInvalidArgument);
  const std::int16_t length = Geodesy::AddInt16(Geodesy::AddInt16(W, D), D > 0 ? 1 : 0);
  if (W < 0 || length < 0) Geodesy::Raise(Geodesy::ErrInvalidArgument);
  const double s = Sign(value);
  GeneralText t;
  const auto numberText = [&t, overlong](double x) {
    t.numberLength = static_cast<std::size_t>(WriteNumberText(t.number, x, overlong) - t.number);
  };
  if (value > BlankLimit && overlong == Overlong::Cut) {
    t.length = static_cast<std::size_t>(length);
    return t;
  }
  if (D <= 0) {
    // Whole number: rounded, right-aligned in W characters.
    t.form = GeneralText::Form::Whole;
    t.length = static_cast<std::size_t>(W);
    numberText(Truncated(value + s * RoundingBias));
    return t;
  }
  t.length = static_cast<std::size_t>(length);
  const double P = PowerOfTen(D);
  if (std::isinf(P)) Geodesy::Raise(Geodesy::ErrOverflow);  // D >= 309; 0 * P would be NaN
  const double v = value + (s * RoundingBias) / P;
  if (std::fabs(v) >= 1) {
    t.form = GeneralText::Form::Decimals;
    numberText(Truncated(v * P) / P + s * Nudge);
  } else {
    // A fraction: exactly D digits behind a leading zero, no nudge.
    t.form = GeneralText::Form::Fraction;
    numberText(Truncated(v * P));
    t.zeros = static_cast<std::size_t>(std::abs(D - static_cast<int>(t.numberLength) + 1));
  }
  return t;
}

// The W characters in front of the point of "W blanks, whole": the last W
// characters of whole, or blanks in front of it.
char* WriteWholePart(char* dst, std::string_view whole, std::size_t W) {
  if (whole.size() >= W) return std::copy_n(whole.end() - W, W, dst);
  dst = std::fill_n(dst, W - whole.size(), ' ');
  return std::copy(whole.begin(), whole.end(), dst);
}

// D decimals: `zeros` zeros, then the characters of rest, cut at D and
// filled with zeros.
char* WriteDecimalPart(char* dst, std::size_t zeros, std::string_view rest, std::size_t D) {
  zeros = std::min(zeros, D);
  dst = std::fill_n(dst, zeros, '0');
  const std::size_t taken = std::min(rest.size(), D - zeros);
  dst = std::copy_n(rest.begin(), taken, dst);
  return std::fill_n(dst, D - zeros - taken, '0');
}

// Writes the planned text to dst (t.length characters); returns its end.
char* WriteGeneral(char* dst, const GeneralText& t, std::int16_t W, std::int16_t D) {
  const std::string_view number = t.Number();
  const auto width = static_cast<std::size_t>(W);
  switch (t.form) {
    case GeneralText::Form::Blank:
      return std::fill_n(dst, t.length, ' ');
    case GeneralText::Form::Whole:
      return WriteWholePart(dst, number, width);
    case GeneralText::Form::Decimals: {
      const std::size_t point = number.find('.');
      dst = WriteWholePart(dst, number.substr(0, point), width);
      *dst++ = '.';
      return WriteDecimalPart(dst, 0, point == std::string_view::npos ? std::string_view() : number.substr(point + 1),
                              static_cast<std::size_t>(D));
    }
    case GeneralText::Form::Fraction: {
      const char whole[2] = {number[0], '0'};  // sign position and the leading zero
      dst = WriteWholePart(dst, std::string_view(whole, 2), width);
      *dst++ = '.';
      return WriteDecimalPart(dst, t.zeros, number.substr(1), static_cast<std::size_t>(D));
    }
  }
  return dst;
}

// A field wide enough for the integer text of any double: 309 digits and
// the sign position.
constexpr std::int16_t WideWidth = 320;

// Whether the integer text of the rounded value, its sign included, has
// room in W places for certain: below 10^(W - 1) - 1 in magnitude, the
// rounding and the nudge keep it under W - 1 digits.  A quick test for the
// usual case; the others are decided by the whole text.
bool SurelyFits(double value, int W) {
  return W >= 1 && W - 1 < static_cast<int>(ExactPow10.size()) && value <= BlankLimit &&
         std::fabs(value) < ExactPow10[W - 1] - 1;
}

}  // namespace

void AppendFormatFixed(std::string& out, double value, std::int16_t W, std::int16_t D) {
  char usual[64];
  if (const char* end = WriteUsual(usual, value, W, D)) {
    out.append(usual, static_cast<std::size_t>(end - usual));
    return;
  }
  const GeneralText text = PlanGeneral(value, W, D);
  const std::size_t start = out.size();
  out.resize(start + text.length);
  WriteGeneral(out.data() + start, text, W, D);
}

void AppendFormatFixedWhole(std::string& out, double value, std::int16_t W, std::int16_t D) {
  if (W < 0) Geodesy::Raise(Geodesy::ErrInvalidArgument);
  if (SurelyFits(value, W)) {
    AppendFormatFixed(out, value, W, D);
    return;
  }
  // The same steps in a field that holds every integer text: the digits
  // and the decimals are those of FormatFixed, only the cut is gone.
  const GeneralText text = PlanGeneral(value, WideWidth, D, Overlong::Whole);
  std::string wide(text.length, ' ');
  WriteGeneral(wide.data(), text, WideWidth, D);
  const std::size_t first = wide.find_first_not_of(' ');
  const std::size_t integerEnd = D > 0 ? wide.find('.') : wide.size();
  const std::size_t integerLength = integerEnd - first;
  if (integerLength <= static_cast<std::size_t>(W)) {
    if (value <= BlankLimit) {
      AppendFormatFixed(out, value, W, D);
    } else {
      out.append(W - integerLength, ' ');  // padded as FormatFixed pads
      out.append(wide, first);
    }
    return;
  }
  out.append(wide, first);
}

// WriteFormatFixed for every case but those of WriteWholeDigits.  Not
// local to this file, so that the compiler keeps it out of
// WriteFormatFixed, whose usual case then needs no stack frame.
char* WriteOtherFormatFixed(char* dst, double value, std::int16_t W, std::int16_t D);
char* WriteOtherFormatFixed(char* dst, double value, std::int16_t W, std::int16_t D) {
  if (char* end = WriteAroundPoint(dst, value, W, D)) return end;
  return WriteGeneral(dst, PlanGeneral(value, W, D), W, D);
}

char* WriteFormatFixed(char* dst, double value, std::int16_t W, std::int16_t D) {
  // The grid texts of the conversions (9 places, 3 decimals) through a
  // copy of WriteWholeDigits for them: with W and D known the compiler
  // turns the divisions into multiplications and unrolls the loops, which
  // takes a fifth off the time of each text.
  char* const end = W == 9 && D == 3 ? WriteWholeDigits(dst, value, 9, 3) : WriteWholeDigits(dst, value, W, D);
  return end ? end : WriteOtherFormatFixed(dst, value, W, D);
}

std::string FormatFixed(double value, std::int16_t W, std::int16_t D) {
  std::string out;
  AppendFormatFixed(out, value, W, D);
  return out;
}

std::string FormatFixedWhole(double value, std::int16_t W, std::int16_t D) {
  std::string out;
  AppendFormatFixedWhole(out, value, W, D);
  return out;
}

}  // namespace Numbers
