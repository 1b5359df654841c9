#pragma once

#include <QDialog>
#include <QUrl>

class QLabel;
class QTimer;

// The about box: product picture, maker's logo, version, copyright and the
// maker's web address. Closes on a click anywhere but the address, or by
// itself after 15 seconds while shown through Execute().
class TfrmAbout : public QDialog
{
    Q_OBJECT

public:
    static constexpr int CloseAfterMs = 15000;

    explicit TfrmAbout(QWidget *parent = nullptr);

    // Starts the timer, shows the box modally, stops the timer.
    int Execute();

    QLabel *Image1() const { return image1; }
    QLabel *Image2() const { return image2; }
    QLabel *VersLabel() const { return versLabel; }
    QLabel *CprtLabel() const { return cprtLabel; }
    QLabel *HttpLabel() const { return httpLabel; }
    QTimer *Timer1() const { return timer1; }

Q_SIGNALS:
    // The web address was clicked; ShowAboutBox opens it with the system's handler.
    void AddressClicked(const QUrl &address);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void SetAddressHot(bool hot);

    QLabel *image1 = nullptr;
    QLabel *image2 = nullptr;
    QLabel *versLabel = nullptr;
    QLabel *cprtLabel = nullptr;
    QLabel *httpLabel = nullptr;
    QTimer *timer1 = nullptr;
};

void ShowAboutBox();
