#pragma once

#include <QWidget>

class QLabel;
class QKeyEvent;

struct TKeyboardIndicators
{
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
    bool insert = true; // typing inserts; false = overwrite

    bool operator==(const TKeyboardIndicators &) const = default;
};

// Status bar panel with the keyboard state: "CAPS", "NUM", "SCRL" (lit while
// on, greyed while off) and "INS" or "OVR". It follows every key typed in the
// program; the Insert key alone switches between INS and OVR.
class TKeyboardStatePanel : public QWidget
{
    Q_OBJECT

public:
    explicit TKeyboardStatePanel(QWidget *parent = nullptr);
    ~TKeyboardStatePanel() override;

    TKeyboardIndicators Indicators() const { return indicators; }
    void SetIndicators(const TKeyboardIndicators &value);

    QLabel *CapsLabel() const { return caps; }
    QLabel *NumLabel() const { return num; }
    QLabel *ScrollLabel() const { return scroll; }
    QLabel *InsertLabel() const { return insertMode; }

    // The indicators after a key event (seen before the key takes effect).
    static TKeyboardIndicators Follow(const TKeyboardIndicators &before, const QKeyEvent &event, bool press);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Show();
    void ReadSystemState();

    TKeyboardIndicators indicators;
    QLabel *caps = nullptr;
    QLabel *num = nullptr;
    QLabel *scroll = nullptr;
    QLabel *insertMode = nullptr;
};
