/*
 * Runs one formula through TCalculRun and keeps per-evaluation limits in a TCalculShared object
 * that nested evaluators share with their parent. The variable store is held by a shared pointer,
 * so evaluators made for eval or assignments, and those joined through ShareVariables, read and
 * write the same variables.
 */
#include "formula/calcul.h"

#include "formula/calculrun.h"

TCalcul::TCalcul()
    : m_store(std::make_shared<TText>())
    , m_shared(std::make_shared<TCalculShared>())
{
}

// An evaluator made for eval or an assignment: same quote character, the
// parent's store and hook, and the parent's limits.
TCalcul::TCalcul(const TCalcul &parent, const QString &formula)
    : m_formula(formula)
    , m_quoteChar(parent.m_quoteChar)
    , m_store(parent.m_store)
    , m_borrowed(true)
    , m_onGetVariable(parent.m_onGetVariable)
    , m_shared(parent.m_shared)
{
}

TCalcul::~TCalcul() = default;

bool TCalcul::Evaluate(QString &result)
{
    TCalculShared &shared = *m_shared;
    // Only the outermost evaluation resets work, depth and the fault flag. Nested evaluations add
    // to the same budget.
    if (shared.nesting == 0) {
        shared.work = 0;
        shared.depth = 0;
        shared.resourceFault = false;
    }
    if (shared.nesting >= CalcLimits::MaxNestedEvaluators) {
        shared.resourceFault = true;
        m_hasError = true;
        m_errorText = QStringLiteral("неверная формула");
        return false;
    }
    ++shared.nesting;
    // Leave lowers the nesting count on every way out of this function, including stack unwinding.
    struct Leave
    {
        TCalculShared &shared;
        ~Leave() { --shared.nesting; }
    } leave { shared };
    TCalculRun run(*this);
    return run.Execute(result);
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
