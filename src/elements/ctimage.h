#pragma once

#include "elements/ctcontrol.h"

#include <QImage>

// A picture on the page, as loaded from a file or pasted.
class TctImage : public TctControl
{
    Q_OBJECT
    Q_PROPERTY(QImage Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(QString FileExt READ FileExt WRITE SetFileExt)

public:
    explicit TctImage(QWidget *parent = nullptr);

    QImage Picture() const { return m_picture; }
    void SetPicture(const QImage &picture);
    bool Stretch() const { return m_stretch; }
    void SetStretch(bool on);
    // The colour of the bottom-left pixel is shown as transparent.
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool on);
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool on);
    // Extension of the file format the picture came from, kept with it.
    QString FileExt() const { return m_fileExt; }
    void SetFileExt(const QString &ext) { m_fileExt = ext; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void adjustBounds();
    const QImage &shownPicture();

    QImage m_picture;
    QImage m_transparentPicture; // cache of the picture with its key colour cut out
    bool m_stretch = false;
    bool m_transparent = false;
    bool m_autoSize = false;
    QString m_fileExt;
};
