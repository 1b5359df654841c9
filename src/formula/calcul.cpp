#include "formula/calcul.h"

struct TCalculShared
{
    int depth = 0;
};

TCalcul::TCalcul()
    : m_store(std::make_shared<TText>())
    , m_shared(std::make_shared<TCalculShared>())
{
}

TCalcul::TCalcul(const TCalcul &parent, const QString &formula)
    : m_formula(formula)
    , m_quoteChar(parent.m_quoteChar)
    , m_store(parent.m_store)
    , m_borrowed(true)
    , m_shared(parent.m_shared)
{
}

TCalcul::~TCalcul() = default;

bool TCalcul::Evaluate(QString &)
{
    m_hasError = true;
    m_errorText = QStringLiteral("неверная формула");
    return false;
}

void TCalcul::SetVariables(const QString &text)
{
    m_store->Clear();
    m_store->LoadFromText(text);
}

void TCalcul::ShareVariables(TCalcul *other)
{
    if (!other || other == this)
        return;
    m_store = other->m_store;
    m_borrowed = true;
}
