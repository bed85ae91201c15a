/*
 * Creates a single parentless log page on first request, shares it through an atomic pointer, and
 * sets its captions again whenever the language signal fires.
 */
#include "logwidget.h"
#include "ui_logwidget.h"

#include "mylinguist.h"

#include <atomic>

namespace {
std::atomic<LogWidget *> s_instance{nullptr};
}

LogWidget *LogWidget::instance()
{
    LogWidget *existing = s_instance.load();
    if (existing)
        return existing;
    auto *created = new LogWidget(nullptr);
    LogWidget *expected = nullptr;
    // When another thread has stored its widget first, the failed exchange loads that pointer into
    // expected, so the spare is deleted and the stored one returned.
    if (!s_instance.compare_exchange_strong(expected, created)) {
        delete created;
        return expected;
    }
    return created;
}

LogWidget::LogWidget(QWidget *parent) : QWidget(parent), ui(new Ui::LogWidget)
{
    ui->setupUi(this);
    connect(MyLinguist::instance(), &MyLinguist::sigLanguageChanged, this,
            &LogWidget::changeLanguage, Qt::UniqueConnection);
}

LogWidget::~LogWidget()
{
    delete ui;
}

void LogWidget::changeLanguage()
{
    setWindowTitle(tr("Form"));
    ui->pushButtonSave->setText(tr("Save"));
    ui->pushButtonClear->setText(tr("Clear"));
}
