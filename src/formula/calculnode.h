#pragma once

#include "formula/calcul.h"

#include <QString>

#include <deque>

// Token and operation codes of the expression language. Function codes come
// from the function table (calculfunctiontable.h).
namespace CalcCode {
enum : int {
    End = 0,
    Open = 1,
    Close = 2, // also the word "lf"
    Plus = 3,
    Minus = 4,
    Times = 5,
    Divide = 6,
    Number = 7,
    Text = 8,
    Name = 9, // variable, assignment or bracketed list
    Negate = 10,
    Power = 31,
    IntDiv = 200,
    Mod = 201,
    Concat = 202,
    In = 203,
    And = 210,
    Or = 211,
    Equal = 220,
    Less = 221,
    LessEqual = 222,
    Greater = 223,
    GreaterEqual = 224,
    NotEqual = 225,
    Prefix = 226,
    Like = 230,
    Wildcard = 231,
    Comma = 250,
    Semicolon = 251,
};
}

// One node of an expression tree.
struct TCalcNode
{
    int code = 0;
    QString text; // literal, name, bracketed list or "name(" of a function; at most 255 characters
    TCalcNode *first = nullptr;
    TCalcNode *second = nullptr;
    TResultKind kind = TResultKind::Number;
};

// Owns the nodes of one tree; the whole tree goes at once, whatever its shape,
// so freeing never recurses.
class TCalcNodePool
{
public:
    TCalcNode *Create(
        int code, const QString &text = QString(), TCalcNode *first = nullptr, TCalcNode *second = nullptr)
    {
        TCalcNode &node = m_nodes.emplace_back();
        node.code = code;
        node.text = text.size() > 255 ? text.left(255) : text;
        node.first = first;
        node.second = second;
        return &node;
    }
    void Clear() { m_nodes.clear(); }
    qsizetype Count() const { return qsizetype(m_nodes.size()); }

private:
    std::deque<TCalcNode> m_nodes;
};
