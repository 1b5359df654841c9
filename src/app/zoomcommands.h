#pragma once

#include <QObject>

class QAction;
class QComboBox;
class TfrmTemplate;
class TfrmTemplEditor;

// The zoom of the page editors: "Увеличить" (Ctrl++), "Уменьшить" (Ctrl+-),
// "Масштаб 100 %" (Ctrl+0), "По ширине страницы" and the zoom box of the tool
// bar. One zoom for every page of the window; Ctrl+wheel over a page changes
// it too. A view setting: it is neither saved in the template nor undone.
class TZoomCommands : public QObject
{
    Q_OBJECT

public:
    static TZoomCommands *Install(TfrmTemplate &window);
    explicit TZoomCommands(TfrmTemplate &window);

    int Zoom() const { return m_zoom; }
    // Clamped to 25..400 %, shown by every page editor.
    void SetZoom(int percent);
    void FitPageWidth();
    // Reads the zoom box: "150", "150 %" or "150%"; anything else puts the
    // current zoom back into the box.
    void ApplyTypedZoom(const QString &text);

    QAction *ZoomInAction() const { return m_zoomIn; }
    QAction *ZoomOutAction() const { return m_zoomOut; }
    QAction *ActualSizeAction() const { return m_actualSize; }
    QAction *PageWidthAction() const { return m_pageWidth; }
    QComboBox *ZoomBox() const { return m_box; }

private:
    void followEditors();
    void editorZoomed(int percent);
    void showZoom();

    TfrmTemplate &m_window;
    QAction *m_zoomIn;
    QAction *m_zoomOut;
    QAction *m_actualSize;
    QAction *m_pageWidth;
    QComboBox *m_box;
    int m_zoom = 100;
};
