#pragma once

#include "app/recoverystore.h"

#include <QObject>
#include <QTimer>

#include <memory>

class TfrmTemplate;

// Keeps unsaved work safe: while the template is modified a recovery copy
// is written every few minutes (the designer's setting "AutoSaveSeconds",
// 120 by default); a save, a template that is no longer modified or a normal
// close of the window discards it. At start the copies a crashed designer
// left behind are offered back.
class TWorkKeeper : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultIntervalSeconds = 120;

    // A keeper for the window, with its copies in `folder` (empty: the
    // user's data folder) and the interval of the settings.
    static TWorkKeeper *Install(TfrmTemplate &window, const QString &folder = QString());

    TWorkKeeper(TfrmTemplate &window, const QString &folder, int intervalSeconds);
    ~TWorkKeeper() override;

    TRecoveryStore &Store() { return m_store; }
    QTimer &Timer() { return m_timer; }

    // Takes a snapshot of the template when it has changes not yet copied
    // and writes it in the background (what the timer does). True when a
    // copy was started.
    bool StartRecoveryCopy();
    // The same, waiting for the file. True when a copy was written.
    bool SaveRecoveryCopy();
    // Offers each copy of a crashed designer, newest first, with
    // "Восстановить несохранённый шаблон ...". The first accepted one is
    // read into the window as an unsaved template; declined ones are removed.
    // True when a template was restored.
    bool OfferRecovery();

private:
    void TemplateChanged();
    bool Restore(const TRecoveryStore::TEntry &entry);

    TfrmTemplate &m_window;
    TRecoveryStore m_store;
    QTimer m_timer;
    bool m_pending = false;
};
