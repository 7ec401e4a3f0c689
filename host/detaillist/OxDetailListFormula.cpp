/*
 * Translates a formula once into a flat list of postfix operations, then runs that list on a small
 * stack for each set of values. The parser appends to the formula's operations and names as it
 * recognises them, operands first and their operator after, so no tree is built and evaluation
 * needs no precedence rules. "(a+2)*-b" becomes a, 2, Add, b, Negate, Multiply; with a = 1 and b =
 * 4 the stack ends with -12. Compile must succeed before Evaluate can give a result.
 */
#include "OxDetailListFormula.h"

#include "OxDetailListNumberFormat.h"

#include <algorithm>
#include <cmath>

namespace ox
{

namespace
{
bool IsOperatorChar(wchar_t c)
{
    return c == L'+' || c == L'-' || c == L'*' || c == L'/' || c == L'(' || c == L')';
}

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == 0x3000;
}
} // namespace

// Recursive descent over the text: expression := term {(+|-) term}, term := factor {(*|/)
// factor}, factor := (+|-) factor | number | name | ( expression ).
class OxDetailListFormula::Parser
{
public:
    Parser(const std::wstring& text, OxDetailListFormula& formula) : m_text(text), m_formula(formula) {}

    // Expression stops at the first character it cannot use, so "a b" or "a)" parses as a valid
    // start; the check for leftovers is what refuses them.
    bool Run(std::wstring& message)
    {
        if (!Expression())
        {
            message = m_error;
            return false;
        }
        SkipBlanks();
        if (m_pos < m_text.size())
        {
            message = L"公式在第" + std::to_wstring(m_pos + 1) + L"个字符处有多余内容";
            return false;
        }
        return true;
    }

private:
    // Deep nesting would exhaust the stack; no real formula comes near this.
    static constexpr int MaxDepth = 200;

    void SkipBlanks()
    {
        while (m_pos < m_text.size() && IsBlank(m_text[m_pos]))
            ++m_pos;
    }

    // Skips blanks even when the answer is no; on true, m_pos stands on the character, which the
    // caller must step over itself.
    bool Peek(wchar_t c)
    {
        SkipBlanks();
        return m_pos < m_text.size() && m_text[m_pos] == c;
    }

    bool Fail(const std::wstring& message)
    {
        m_error = message;
        return false;
    }

    void Emit(OpCode code) { m_formula.m_ops.push_back({code, 0.0, 0}); }

    bool Expression()
    {
        if (!Term())
            return false;
        // Emitting inside the loop makes the operators left-associative: "8-3-2" becomes 8, 3,
        // Subtract, 2, Subtract and gives 3, not 7.
        while (Peek(L'+') || Peek(L'-'))
        {
            const OpCode code = m_text[m_pos++] == L'+' ? OpCode::Add : OpCode::Subtract;
            if (!Term())
                return false;
            Emit(code);
        }
        return true;
    }

    bool Term()
    {
        if (!Factor())
            return false;
        while (Peek(L'*') || Peek(L'/'))
        {
            const OpCode code = m_text[m_pos++] == L'*' ? OpCode::Multiply : OpCode::Divide;
            if (!Factor())
                return false;
            Emit(code);
        }
        return true;
    }

    // Signs and parentheses both recurse through here, so one counter bounds them all. A name
    // inside 199 pairs of parentheses still compiles; one more pair fails.
    bool Factor()
    {
        if (++m_depth > MaxDepth)
            return Fail(L"公式嵌套过深");
        const bool ok = FactorBody();
        --m_depth;
        return ok;
    }

    bool FactorBody()
    {
        SkipBlanks();
        if (m_pos >= m_text.size())
            return Fail(L"公式不完整");
        const wchar_t c = m_text[m_pos];
        if (c == L'+' || c == L'-')
        {
            // The sign applies to the next factor alone, and signs may repeat, as in "--a". A plus
            // emits nothing.
            ++m_pos;
            if (!Factor())
                return false;
            if (c == L'-')
                Emit(OpCode::Negate);
            return true;
        }
        if (c == L'(')
        {
            ++m_pos;
            if (!Expression())
                return false;
            if (!Peek(L')'))
                return Fail(L"公式缺少右括号");
            ++m_pos;
            return true;
        }
        // With this check Operand starts on a character that belongs to a word, so the word it
        // cuts is not empty.
        if (c == L')' || c == L'*' || c == L'/')
            return Fail(L"公式在第" + std::to_wstring(m_pos + 1) + L"个字符处缺少运算数");
        return Operand();
    }

    bool Operand()
    {
        const std::size_t begin = m_pos;
        while (m_pos < m_text.size() && !IsBlank(m_text[m_pos]) && !IsOperatorChar(m_text[m_pos]))
            ++m_pos;
        const std::wstring word = m_text.substr(begin, m_pos - begin);
        double number = 0.0;
        // Tried as a number first, so a parameter named "12" cannot be referred to.
        if (OxDetailListNumberFormat::Parse(word, number))
        {
            m_formula.m_ops.push_back({OpCode::Number, number, 0});
            return true;
        }
        auto& names = m_formula.m_names;
        const auto found = std::find(names.begin(), names.end(), word);
        // Taken before push_back, which may invalidate `found`; for a new name it is already the
        // index the name will get.
        const std::size_t index = static_cast<std::size_t>(found - names.begin());
        if (found == names.end())
            names.push_back(word);
        m_formula.m_ops.push_back({OpCode::Name, 0.0, index});
        return true;
    }

    const std::wstring& m_text;
    OxDetailListFormula& m_formula;
    std::size_t m_pos = 0;
    int m_depth = 0;
    std::wstring m_error;
};

bool OxDetailListFormula::Compile(const std::wstring& text, std::wstring& message)
{
    // The parser only appends, so what an earlier Compile left must go first.
    m_ops.clear();
    m_names.clear();
    Parser parser(text, *this);
    if (parser.Run(message))
        return true;
    // A failed parse may have emitted part of the formula; without operations Evaluate returns
    // false.
    m_ops.clear();
    m_names.clear();
    return false;
}

bool OxDetailListFormula::Evaluate(const std::vector<double>& values, double& result) const
{
    // `result` is written on success alone.
    if (m_ops.empty() || values.size() < m_names.size())
        return false;
    // The stack never grows past the number of operands.
    double stack[64];
    std::vector<double> heapStack;
    double* top = stack;
    // An operation pushes at most one value, so a stack as long as the list is enough.
    if (m_ops.size() > 64)
    {
        heapStack.resize(m_ops.size());
        top = heapStack.data();
    }
    double* const bottom = top;
    for (const Op& op : m_ops)
    {
        switch (op.code)
        {
        case OpCode::Number:
            *top++ = op.number;
            continue;
        case OpCode::Name:
            *top++ = values[op.nameIndex];
            continue;
        case OpCode::Negate:
            // `top` points one past the last value.
            top[-1] = -top[-1];
            continue;
        default:
            break;
        }
        // The right operand was pushed last; the result then overwrites the left one in place.
        const double right = *--top;
        double& left = top[-1];
        if (op.code == OpCode::Add)
            left += right;
        else if (op.code == OpCode::Subtract)
            left -= right;
        else if (op.code == OpCode::Multiply)
            left *= right;
        else if (right == 0.0)
            return false;
        else
            left /= right;
    }
    // Overflow in any step shows up here as an infinity or NaN.
    if (top != bottom + 1 || !std::isfinite(*bottom))
        return false;
    result = *bottom;
    return true;
}

} // namespace ox
