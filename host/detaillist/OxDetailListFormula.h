#pragma once

#include <string>
#include <vector>

namespace ox
{

// An arithmetic formula over parameter names: + - * /, unary signs, parentheses and decimal
// numbers. A name is any run of characters that are not blanks, operators or parentheses and
// do not read as a number. Compiled once, evaluated for each element.
class OxDetailListFormula
{
public:
    // False with a message when the text is not a formula; the object then evaluates nothing.
    bool Compile(const std::wstring& text, std::wstring& message);

    // The names the formula uses, each once, in the order of first use.
    const std::vector<std::wstring>& GetParameterNames() const { return m_names; }

    // values[i] is the value of GetParameterNames()[i]. False on a division by zero or a
    // result that is not finite.
    bool Evaluate(const std::vector<double>& values, double& result) const;

private:
    enum class OpCode
    {
        Number,
        Name,
        Add,
        Subtract,
        Multiply,
        Divide,
        Negate
    };
    struct Op
    {
        OpCode code;
        double number;
        std::size_t nameIndex;
    };
    class Parser;

    // Postfix order.
    std::vector<Op> m_ops;
    std::vector<std::wstring> m_names;
};

} // namespace ox
