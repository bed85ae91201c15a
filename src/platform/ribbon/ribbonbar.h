#ifndef RIBBONBAR_H
#define RIBBONBAR_H

#include <QElapsedTimer>
#include <QHash>
#include <QWidget>

class QContextMenuEvent;
class QHBoxLayout;
#include <QMenu>
class QStackedWidget;
class QTabBar;
class QToolButton;
class QVBoxLayout;
class RibbonButton;
class RibbonPage;
class RibbonPagePopup;
class RibbonQuickAccessBar;
class RibbonSearchBar;
class RibbonTabBar;

// The ribbon: a row of page tabs (with the quick-access bar at its left and
// the search field and the bar's own buttons at its right) above the area that
// shows the current page's groups. Folded ("minimized"), only the tab row
// stays; a click on a tab then shows its page as a pop-up, and a double click
// on a tab folds or unfolds the ribbon.
class RibbonBar : public QWidget
{
    Q_OBJECT

public:
    enum SearchBarAppearance {
        SearchBarHidden = 0,
        SearchBarShown = 1
    };

    explicit RibbonBar(QWidget *parent = nullptr);
    ~RibbonBar() override;

    // Pages are shown in the order they are added; the first becomes current.
    RibbonPage *addPage(const QString &title);
    int pageCount() const;
    RibbonPage *page(int index) const;
    QList<RibbonPage *> pages() const;
    int currentPageIndex() const;

    // An action of the bar itself, shown as a button at the right of the tab row.
    QAction *addAction(const QIcon &icon, const QString &text, Qt::ToolButtonStyle style,
                       QMenu *menu = nullptr);
    using QWidget::addAction;
    QToolButton *buttonForAction(QAction *action) const;

    bool isMinimized() const;

    RibbonSearchBar *searchBar() const;
    SearchBarAppearance searchBarAppearance() const;
    void setSearchBarAppearance(SearchBarAppearance appearance);

    RibbonQuickAccessBar *quickAccessBar() const;
    QTabBar *tabBar() const;

    // Switches kept for the main window; this bar draws the same either way.
    bool isFrameThemeEnabled() const;
    void setFrameThemeEnabled(bool enabled);
    bool isSimplifiedModeEnabled() const;
    void setSimplifiedModeEnabled(bool enabled);
    bool isTitleGroupsVisible() const;
    void setTitleGroupsVisible(bool visible);

public slots:
    void setCurrentPageIndex(int index);
    void setMinimized(bool minimized);

signals:
    void currentPageIndexChanged(int index);
    void minimizationChanged(bool minimized);
    // Before the ribbon's context menu shows; leaving `event` not accepted
    // keeps the menu from showing.
    void showRibbonContextMenu(QMenu *menu, QContextMenuEvent *event);

protected:
    void actionEvent(QActionEvent *event) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void onCurrentChanged(int index);
    void onTabClicked(int index);
    void onTabDoubleClicked(int index);
    void onPopupPressedOutside(const QPoint &globalPos);
    void onPopupHidden();
    void pressTabWhilePopupOpen(int index);
    void showPagePopup();
    void hidePagePopup();
    bool isPagePopupVisible() const;
    int pageAreaHeight() const;
    void updateMetrics();

    QVBoxLayout *m_layout = nullptr;
    QWidget *m_tabRow = nullptr;
    QHBoxLayout *m_systemLayout = nullptr;
    RibbonTabBar *m_tabBar = nullptr;
    QStackedWidget *m_pageStack = nullptr;
    RibbonQuickAccessBar *m_quickAccessBar = nullptr;
    RibbonSearchBar *m_searchBar = nullptr;
    RibbonPagePopup *m_popup = nullptr;
    QList<RibbonPage *> m_pages;
    QHash<QAction *, RibbonButton *> m_buttons;
    Qt::ToolButtonStyle m_pendingStyle = Qt::ToolButtonIconOnly;
    QMenu *m_pendingMenu = nullptr;
    SearchBarAppearance m_searchBarAppearance = SearchBarHidden;
    bool m_minimized = false;
    bool m_frameThemeEnabled = false;
    bool m_simplifiedMode = false;
    bool m_titleGroupsVisible = false;
    bool m_swallowTabPress = false;
    QElapsedTimer m_popupOpened;
    QElapsedTimer m_ignoreDoubleClick;
};

#endif // RIBBONBAR_H
