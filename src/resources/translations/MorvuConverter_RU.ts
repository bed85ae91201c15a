<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AiDialog</name>
    <message>
        <location filename="../../update/aidialog.cpp" line="+104"/>
        <location line="+51"/>
        <location line="+98"/>
        <location line="+136"/>
        <source>Morvu AI Assistant</source>
        <translation>ИИ-помощник Morvu</translation>
    </message>
    <message>
        <location line="-259"/>
        <location line="+260"/>
        <source>Please enter your question...</source>
        <translation>Введите вопрос...</translation>
    </message>
    <message>
        <location line="-256"/>
        <location line="+257"/>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <location line="-235"/>
        <source>Hello, I am Morvu AI Assistant.&lt;br&gt;You can ask me questions about frequency inverters.</source>
        <translation>Здравствуйте, я ИИ-помощник Morvu.&lt;br&gt;Задавайте мне вопросы о преобразователях частоты.</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+33"/>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You</source>
        <translation>Вы</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+26"/>
        <source>Error: Unable to establish secure connection. The assistant will operate in offline mode.</source>
        <translation>Ошибка: не удалось установить защищённое соединение. Помощник будет работать автономно.</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Thinking...</source>
        <translation>Думаю...</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Error: TLS initialization failed. Please check your SSL configuration.</source>
        <translation>Ошибка: не удалось инициализировать TLS. Проверьте настройки SSL.</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+4"/>
        <location line="+2"/>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the service answered with status %1</source>
        <translation>сервис ответил с кодом %1</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>the answer is too large</source>
        <translation>ответ слишком большой</translation>
    </message>
</context>
<context>
    <name>CommSettingDialog</name>
    <message>
        <location filename="../../forms/commsettingdialog.ui" line="+26"/>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>RS485</source>
        <translation>RS485</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Baud:</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Parity:</source>
        <translation>Чётность:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>None, 8, 1</source>
        <translation>Нет, 8, 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Even, 8, 1</source>
        <translation>Чёт, 8, 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Odd, 8, 1</source>
        <translation>Нечёт, 8, 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>None, 8, 2</source>
        <translation>Нет, 8, 2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Even, 8, 2</source>
        <translation>Чёт, 8, 2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Odd, 8, 2</source>
        <translation>Нечёт, 8, 2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <location line="+38"/>
        <location filename="../../comm/commsettingdialog.cpp" line="+180"/>
        <location line="+43"/>
        <location line="+186"/>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <location filename="../../comm/commsettingdialog.cpp" line="-230"/>
        <location line="+43"/>
        <location line="+235"/>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>Communication Setting</source>
        <translation>Настройки связи</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>CANopen Address Range: 1-127</source>
        <translation>Диапазон адресов CANopen: 1-127</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Modbus Address Range: 0-247</source>
        <translation>Диапазон адресов Modbus: 0-247</translation>
    </message>
    <message>
        <location line="+77"/>
        <location line="+67"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Please enter a valid baud rate!</source>
        <translation>Введите допустимую скорость передачи!</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Parameter Update Confirmation</source>
        <translation>Подтверждение обновления параметров</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parameters have been modified offline.</source>
        <translation>Параметры были изменены в автономном режиме.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to send the offline modified parameters to the device?</source>
        <translation>Отправить в устройство параметры, изменённые в автономном режиме?</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Please select a serial port!</source>
        <translation>Выберите последовательный порт!</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to open serial port!
Error: </source>
        <translation>Не удалось открыть последовательный порт!
Ошибка: </translation>
    </message>
    <message>
        <location line="+93"/>
        <location line="+49"/>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
</context>
<context>
    <name>ControlPanelWidget</name>
    <message>
        <location filename="../../forms/controlpanelwidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Frequency Settings</source>
        <translation>Настройки частоты</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Target Frequency</source>
        <translation>Целевая частота</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+92"/>
        <source>Hz</source>
        <translation>Гц</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Jog Frequency</source>
        <translation>Частота толчка</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Acc/Dec Settings</source>
        <translation>Разгон/торможение</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Acc Time 1</source>
        <translation>Время разгона 1</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+92"/>
        <source>s</source>
        <translation>с</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Dec Time 1</source>
        <translation>Время тормож. 1</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Operation Control</source>
        <translation>Управление работой</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Forward Run</source>
        <translation>Пуск вперёд</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Reverse Run</source>
        <translation>Пуск назад</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Forward Jog</source>
        <translation>Толчок вперёд</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Reverse Jog</source>
        <translation>Толчок назад</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Dec to Stop</source>
        <translation>Останов с торм.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Coast to Stop</source>
        <translation>Останов выбегом</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Parameter Init</source>
        <translation>Иниц. параметров</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Fault Reset</source>
        <translation>Сброс аварии</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Terminal Control</source>
        <translation>Управление клеммами</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Function</source>
        <translation>Функция</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Simulation</source>
        <translation>Имитация</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Valid</source>
        <translation>Активно</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DI1</source>
        <translation>DI1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DI2</source>
        <translation>DI2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DI3</source>
        <translation>DI3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DI4</source>
        <translation>DI4</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DI5</source>
        <translation>DI5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DI6</source>
        <translation>DI6</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Monitoring</source>
        <translation>Мониторинг</translation>
    </message>
    <message>
        <location filename="../../drive/controlpanelwidget.cpp" line="+171"/>
        <location line="+360"/>
        <location line="+105"/>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <location line="-184"/>
        <source>Link lost: %1 not sent to the drive</source>
        <translation>Связь потеряна, в привод не отправлено: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>control command %1</source>
        <translation>команда управления %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DO simulation</source>
        <translation>Имитация DO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DI simulation</source>
        <translation>Имитация DI</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Parameter Initialization</source>
        <translation>Инициализация параметров</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select initialization method:</source>
        <translation>Выберите способ инициализации:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full Parameter Initialization</source>
        <translation>Полная инициализация параметров</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partial Parameter Initialization</source>
        <translation>Частичная инициализация параметров</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+105"/>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
</context>
<context>
    <name>ConverterScopeWidget</name>
    <message>
        <location filename="../../forms/converterscopewidget.ui" line="+20"/>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Xmin:</source>
        <translation>Xmin:</translation>
    </message>
    <message>
        <location line="+61"/>
        <source> Xmax:</source>
        <translation> Xmax:</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>X1:</source>
        <translation>X1:</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>X2:</source>
        <translation>X2:</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>dX:</source>
        <translation>dX:</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>1/dX:</source>
        <translation>1/dX:</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Scope Mode: Import. Switch to Normal Mode press &lt;a href=&apos;here&apos; style=&apos;color:red;&apos;&gt;here&lt;/a&gt;.</source>
        <translation>Режим осциллографа: импорт. Для перехода в обычный режим нажмите &lt;a href=&apos;here&apos; style=&apos;color:red;&apos;&gt;здесь&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>SampleRate</source>
        <translation>Период выборки</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../../scope/converterscopewidget.cpp" line="+1654"/>
        <source>Continuous</source>
        <translation>Непрерывный</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>X1</source>
        <translation>X1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>X2</source>
        <translation>X2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Y1</source>
        <translation>Y1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Y2</source>
        <translation>Y2</translation>
    </message>
    <message>
        <location line="+428"/>
        <location line="+515"/>
        <location line="+515"/>
        <location line="+515"/>
        <source>Y Scale</source>
        <translation>Масштаб Y</translation>
    </message>
    <message>
        <location line="-1491"/>
        <location line="+515"/>
        <location line="+515"/>
        <location line="+515"/>
        <source>V/div</source>
        <translation>V/div</translation>
    </message>
    <message>
        <location line="-1530"/>
        <location line="+515"/>
        <location line="+515"/>
        <location line="+515"/>
        <source>Small</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <location line="-1517"/>
        <location line="+515"/>
        <location line="+515"/>
        <location line="+515"/>
        <source>Y Offset</source>
        <translation>Смещение Y</translation>
    </message>
    <message>
        <location line="-1491"/>
        <location line="+515"/>
        <location line="+515"/>
        <location line="+515"/>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <location line="-1501"/>
        <location line="+515"/>
        <location line="+515"/>
        <location line="+515"/>
        <source>Y1:</source>
        <translation>Y1:</translation>
    </message>
    <message>
        <location line="-1495"/>
        <location line="+515"/>
        <location line="+515"/>
        <location line="+515"/>
        <source>Y2:</source>
        <translation>Y2:</translation>
    </message>
    <message>
        <location line="-1495"/>
        <location line="+515"/>
        <location line="+515"/>
        <location line="+515"/>
        <source>dY:</source>
        <translation>dY:</translation>
    </message>
    <message>
        <location filename="../../scope/converterscopewidget.cpp" line="-865"/>
        <source>%1 in channels CH%2</source>
        <translation>%1 в каналах CH%2</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+56"/>
        <location line="+13"/>
        <location line="+12"/>
        <location line="+700"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="-724"/>
        <source>Duplicate channels detected: %1.</source>
        <translation>Повторяющиеся каналы: %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>You should connect driver first!</source>
        <translation>Сначала подключите преобразователь!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>You should select at least one channel</source>
        <translation>Выберите хотя бы один канал</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compare</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sampling</source>
        <translation>Запись</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Open</source>
        <translation>Файл открыт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mode Switch</source>
        <translation>Смена режима</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current mode: %1. Switching to Normal mode before sampling.</source>
        <translation>Текущий режим: %1. Перед записью включается обычный режим.</translation>
    </message>
    <message>
        <location line="-109"/>
        <location line="+294"/>
        <source>Scope</source>
        <translation>Осциллограф ПЧ</translation>
    </message>
    <message>
        <location line="-293"/>
        <source>The drive may still have been sampling when the link was lost. It has now been told to stop.</source>
        <translation>Возможно, привод ещё вёл запись, когда связь была потеряна. Теперь ему отправлена команда остановки.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sampling has stopped: the link to the drive is down.</source>
        <translation>Запись остановлена: связь с приводом потеряна.</translation>
    </message>
    <message>
        <location line="+280"/>
        <source>The record has reached %1 samples; from now on the oldest samples are dropped.</source>
        <translation>Запись достигла %1 отсчётов; теперь самые старые отсчёты отбрасываются.</translation>
    </message>
    <message>
        <location line="+500"/>
        <source>No channels are enabled or no data to save</source>
        <translation>Нет включённых каналов или нет данных для сохранения</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save Wave File</source>
        <translation>Сохранить файл осциллограммы</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+40"/>
        <source>Wave Files (*.wave)</source>
        <translation>Файлы осциллограмм (*.wave)</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+122"/>
        <source>Discrete</source>
        <translation>Дискретный</translation>
    </message>
    <message>
        <location line="-109"/>
        <location line="+51"/>
        <location line="+16"/>
        <location line="+4"/>
        <location line="+7"/>
        <location line="+7"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Cannot save file: %1</source>
        <translation>Не удаётся сохранить файл: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Success</source>
        <translation>Готово</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wave data saved successfully!</source>
        <translation>Осциллограмма сохранена!</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Open Wave File</source>
        <translation>Открыть файл осциллограммы</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Error occurred while loading CSV file data</source>
        <translation>Ошибка при загрузке данных файла CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error occurred while loading wave file data</source>
        <translation>Ошибка при загрузке данных файла осциллограммы</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot open file: %1</source>
        <translation>Не удаётся открыть файл: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is larger than %1 MB and is not read: %2</source>
        <translation>Файл больше %1 МБ и не будет прочитан: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file holds more than %1 rows and is not read: %2</source>
        <translation>Файл содержит более %1 строк и не будет прочитан: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No valid data found in file: %1</source>
        <translation>В файле нет корректных данных: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to read data from file: %1</source>
        <translation>Не удалось прочитать данные из файла: %1</translation>
    </message>
</context>
<context>
    <name>CurrentValueDelegate</name>
    <message>
        <location filename="../../parameters/currentvaluedelegate.cpp" line="+87"/>
        <source>Connection Warning</source>
        <translation>Предупреждение о связи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device is not connected! Cannot write parameter value to device.</source>
        <translation>Устройство не подключено! Невозможно записать значение параметра в устройство.</translation>
    </message>
</context>
<context>
    <name>Dat</name>
    <message>
        <location filename="../../datamodel/dat.cpp" line="+331"/>
        <source>The parameter dictionary %1 cannot be used: it has no column %2. %3</source>
        <translation>Словарь параметров %1 нельзя использовать: в нём нет столбца %2. %3</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>No parameters were loaded.</source>
        <translation>Параметры не загружены.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The parameters loaded before are kept.</source>
        <translation>Ранее загруженные параметры сохранены.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>DebugWidget</name>
    <message>
        <location filename="../../forms/debugwidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Debug Mode</source>
        <translation>Режим отладки</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../comm/debugwidget.cpp" line="+210"/>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Func</source>
        <translation>Функция</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../../comm/debugwidget.cpp" line="-70"/>
        <location line="+76"/>
        <source>Read</source>
        <translation>Чтение</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Write</source>
        <translation>Запись</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Addr</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+72"/>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Custom</source>
        <translation>Произвольный</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>CRC</source>
        <translation>CRC</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <location filename="../../comm/debugwidget.cpp" line="-113"/>
        <location line="+22"/>
        <location line="+4"/>
        <location line="+25"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Please connect to the device first!</source>
        <translation>Сначала подключитесь к устройству!</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Address must be a valid hexadecimal value with max 4 characters!</source>
        <translation>Адрес должен быть шестнадцатеричным числом длиной не более 4 символов!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data must be a valid hexadecimal value with max 4 characters!</source>
        <translation>Данные должны быть шестнадцатеричным числом длиной не более 4 символов!</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Custom data must be a valid hexadecimal value!</source>
        <translation>Произвольные данные должны быть шестнадцатеричными!</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Send -&gt; </source>
        <translation>Отпр. -&gt; </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recv &lt;- </source>
        <translation>Приём &lt;- </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Canopen</source>
        <translation>CANopen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Length:</source>
        <translation>Длина:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data:</source>
        <translation>Данные:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Save Log</source>
        <translation>Сохранить журнал</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Files (*.log);;Text Files (*.txt);;All Files (*)</source>
        <translation>Файлы журнала (*.log);;Текстовые файлы (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+18"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+18"/>
        <source>Cannot write file %1:
%2</source>
        <translation>Не удаётся записать файл %1:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Log saved to %1</source>
        <translation>Журнал сохранён в %1</translation>
    </message>
</context>
<context>
    <name>DemoRibbonWindow</name>
    <message>
        <location filename="../../shell/demoribbonwindow.cpp" line="+34"/>
        <source>Ctrl+F1</source>
        <translation>Ctrl+F1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unfold the Ribbon</source>
        <translation>Развернуть ленту</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fold the Ribbon</source>
        <translation>Свернуть ленту</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Common Customization</source>
        <translation>Общая настройка</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Show Help</source>
        <translation>Показать справку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Help for: %1</source>
        <translation>Показать справку по: %1</translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <location filename="../../forms/downloader.ui" line="+23"/>
        <location filename="../../update/downloader.cpp" line="+39"/>
        <location line="+364"/>
        <location line="+32"/>
        <source>Updater</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <location line="+67"/>
        <location filename="../../update/downloader.cpp" line="-296"/>
        <location line="+151"/>
        <source>Downloading updates</source>
        <translation>Загрузка обновлений</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Time remaining: 0 minutes</source>
        <translation>Осталось: 0 минут</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../update/downloader.cpp" line="-152"/>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <location filename="../../update/downloader.cpp" line="-21"/>
        <source>Download failed</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+278"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location line="-257"/>
        <location line="+179"/>
        <source>Time remaining</source>
        <translation>Осталось</translation>
    </message>
    <message>
        <location line="-179"/>
        <location line="+160"/>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <location line="-156"/>
        <source>Only https addresses are downloaded.</source>
        <translation>Загрузка возможна только по адресам https.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+4"/>
        <location line="+176"/>
        <location line="+19"/>
        <source>Failed to save update files</source>
        <translation>Не удалось сохранить файлы обновления</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>Downloading Updates</source>
        <translation>Загрузка обновлений</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Remaining</source>
        <translation>Осталось</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+50"/>
        <location filename="../../update/updatedialog.cpp" line="+315"/>
        <source>the download is larger than %1 MB</source>
        <translation>размер загрузки превышает %1 МБ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>of</source>
        <translation>из</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>about one hour</source>
        <translation>около часа</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>about %1 hours</source>
        <translation>около %1 ч</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 minute</source>
        <translation>1 минута</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 minutes</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 second</source>
        <translation>1 секунда</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 seconds</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The download was cancelled.</source>
        <translation>Загрузка отменена.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server answered with status %1.</source>
        <translation>Сервер ответил с кодом %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The server sent no data.</source>
        <translation>Сервер не прислал данных.</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+74"/>
        <location line="+8"/>
        <location line="+4"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>Cannot find downloaded update!</source>
        <translation>Загруженное обновление не найдено!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Download complete!</source>
        <translation>Загрузка завершена!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer will open separately</source>
        <translation>Программа установки откроется отдельно</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click &quot;OK&quot; to begin installing the update</source>
        <translation>Нажмите «OK», чтобы начать установку обновления</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In order to install the update, you may need to quit the application. This is a mandatory update, exiting now will close the application</source>
        <translation>Для установки обновления может потребоваться закрыть программу. Это обязательное обновление: выход сейчас закроет программу</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In order to install the update, you may need to quit the application.</source>
        <translation>Для установки обновления может потребоваться закрыть программу.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Click the &quot;Open&quot; button to apply the update</source>
        <translation>Нажмите «Открыть», чтобы применить обновление</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to cancel the download? This is a mandatory update, exiting now will close the application</source>
        <translation>Отменить загрузку? Это обязательное обновление: выход сейчас закроет программу</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to cancel the download?</source>
        <translation>Отменить загрузку?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Failed to extract update files</source>
        <translation>Не удалось распаковать файлы обновления</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Update script not found: %1</source>
        <translation>Сценарий обновления не найден: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to start update script. Please manually run %1 in the application directory.</source>
        <translation>Не удалось запустить сценарий обновления. Запустите %1 вручную в папке программы.</translation>
    </message>
</context>
<context>
    <name>FaultManageWidget</name>
    <message>
        <location filename="../../forms/faultmanagewidget.ui" line="+14"/>
        <source>FaultManageWidget</source>
        <translation>Журнал аварий</translation>
    </message>
    <message>
        <location line="+60"/>
        <location filename="../../drive/faultmanagewidget.cpp" line="+525"/>
        <source>Reset Fault</source>
        <translation>Сброс аварии</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../drive/faultmanagewidget.cpp" line="+1"/>
        <source>Error State</source>
        <translation>Состояние аварий</translation>
    </message>
    <message>
        <location line="+43"/>
        <location filename="../../drive/faultmanagewidget.cpp" line="+1"/>
        <source>Reason</source>
        <translation>Причина</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../../drive/faultmanagewidget.cpp" line="+1"/>
        <source>Solution</source>
        <translation>Устранение</translation>
    </message>
    <message>
        <location filename="../../drive/faultmanagewidget.cpp" line="-324"/>
        <source>Error Code</source>
        <translation>Код аварии</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error Type</source>
        <translation>Тип аварии</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Record %1</source>
        <translation>Запись %1</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>GroupCommunication</name>
    <message>
        <location filename="../../shell/groupcommunication.cpp" line="+22"/>
        <location line="+51"/>
        <source>Communication</source>
        <translation>Связь</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+51"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+30"/>
        <location line="+4"/>
        <location line="+18"/>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+25"/>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
</context>
<context>
    <name>GroupFunction</name>
    <message>
        <location filename="../../shell/groupfunction.cpp" line="+34"/>
        <location line="+114"/>
        <source>Function</source>
        <translation>Функция</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+67"/>
        <location line="+44"/>
        <source>Parameter</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+80"/>
        <location line="+27"/>
        <source>Oscilloscope</source>
        <translation>Осциллограф</translation>
    </message>
    <message>
        <location line="-106"/>
        <location line="+1"/>
        <location line="+71"/>
        <location line="+35"/>
        <location line="+1"/>
        <source>Scope</source>
        <translation>Осциллограф ПЧ</translation>
    </message>
    <message>
        <location line="-106"/>
        <location line="+89"/>
        <location line="+19"/>
        <source>Motor Tuning</source>
        <translation>Автонастройка двигателя</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+95"/>
        <location line="+13"/>
        <source>Fault Manage</source>
        <translation>Журнал аварий</translation>
    </message>
</context>
<context>
    <name>GroupHelp</name>
    <message>
        <location filename="../../shell/grouphelp.cpp" line="+23"/>
        <location line="+43"/>
        <source>Help Document</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Open help document</source>
        <translation>Открыть руководство</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Assistant</source>
        <translation>Помощник</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Open AI assistant</source>
        <translation>Открыть ИИ-помощника</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+43"/>
        <source>Third Part Liscence</source>
        <translation>Сторонние лицензии</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+42"/>
        <source>Open Third Part Liscence</source>
        <translation>Открыть сторонние лицензии</translation>
    </message>
</context>
<context>
    <name>GroupSystem</name>
    <message>
        <location filename="../../shell/groupsystem.cpp" line="+19"/>
        <location line="+19"/>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+19"/>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Switch Language</source>
        <translation>Сменить язык</translation>
    </message>
</context>
<context>
    <name>GroupVersion</name>
    <message>
        <location filename="../../shell/groupversion.cpp" line="+23"/>
        <location line="+41"/>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+41"/>
        <source>Show version information</source>
        <translation>Показать сведения о версии</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+27"/>
        <location line="+6"/>
        <location line="+8"/>
        <source>Check Update</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+41"/>
        <source>Check for updates</source>
        <translation>Проверить наличие обновлений</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>The update server could not be reached.</source>
        <translation>Не удалось связаться с сервером обновлений.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>There are currently no updates available.</source>
        <translation>Обновлений сейчас нет.</translation>
    </message>
</context>
<context>
    <name>GroupView</name>
    <message>
        <location filename="../../shell/groupview.cpp" line="+22"/>
        <location line="+58"/>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+57"/>
        <source>Full Screen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+32"/>
        <location line="+24"/>
        <source>Mdi Mode</source>
        <translation>Режим MDI</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+32"/>
        <location line="+23"/>
        <source>Tab Mode</source>
        <translation>Режим вкладок</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+53"/>
        <source>Tile Window</source>
        <translation>Мозаика окон</translation>
    </message>
</context>
<context>
    <name>GroupWebSite</name>
    <message>
        <location filename="../../shell/groupwebsite.cpp" line="+19"/>
        <location line="+1"/>
        <location line="+13"/>
        <location line="+1"/>
        <source>Morvu</source>
        <translation>Morvu</translation>
    </message>
</context>
<context>
    <name>LogWidget</name>
    <message>
        <location filename="../../forms/logwidget.ui" line="+14"/>
        <location filename="../../comm/logwidget.cpp" line="+40"/>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <location line="+64"/>
        <location filename="../../comm/logwidget.cpp" line="+1"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../../comm/logwidget.cpp" line="+1"/>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../forms/mainwindow.ui" line="+14"/>
        <source>MainWindow</source>
        <translation>Главное окно</translation>
    </message>
    <message>
        <location line="+86"/>
        <location filename="../../shell/mainwindow.cpp" line="+253"/>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <location line="+127"/>
        <location filename="../../shell/mainwindow.cpp" line="+2"/>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../../shell/mainwindow.cpp" line="+1"/>
        <source>Control Panel</source>
        <translation>Панель управления</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../shell/mainwindow.cpp" line="+1"/>
        <source>Debug</source>
        <translation>Отладка</translation>
    </message>
    <message>
        <location filename="../../shell/mainwindow.cpp" line="-185"/>
        <source>Output Frequency</source>
        <translation>Выходная частота</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Voltage</source>
        <translation>Напряжение ЗПТ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output Current</source>
        <translation>Выходной ток</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output Voltage</source>
        <translation>Выходное напряжение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output Torque</source>
        <translation>Выходной момент</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Temperature</source>
        <translation>Температура ПЧ</translation>
    </message>
    <message>
        <location line="+75"/>
        <location line="+98"/>
        <source>MVDriver</source>
        <translation>MVDriver</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Press Esc to exit fullscreen.</source>
        <translation>Нажмите Esc, чтобы выйти из полноэкранного режима.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+537"/>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <location line="-528"/>
        <location line="+56"/>
        <source>Exit Full Screen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+62"/>
        <location line="+567"/>
        <source>Enter Full Screen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <location line="-263"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detach</source>
        <translation>Открепить</translation>
    </message>
    <message>
        <location line="+163"/>
        <location line="+175"/>
        <location line="+75"/>
        <source>Current fault: Unknown</source>
        <translation>Текущая авария: неизвестно</translation>
    </message>
    <message>
        <location line="-63"/>
        <location line="+63"/>
        <source>Current fault: No fault</source>
        <translation>Текущая авария: нет</translation>
    </message>
    <message>
        <location line="-242"/>
        <location line="+225"/>
        <source>Click to reset fault</source>
        <translation>Нажмите, чтобы сбросить аварию</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not Connected</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+69"/>
        <source>Current fault: Invalid fault code</source>
        <translation>Текущая авария: недопустимый код</translation>
    </message>
    <message>
        <location line="-34"/>
        <location line="+5"/>
        <location line="+32"/>
        <source>Current fault</source>
        <translation>Текущая авария</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Device is not connected!</source>
        <translation>Устройство не подключено!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fault reset command sent</source>
        <translation>Команда сброса аварии отправлена</translation>
    </message>
</context>
<context>
    <name>MonitorTableView</name>
    <message>
        <location filename="../../parameters/monitortableview.cpp" line="+98"/>
        <source>Func Code</source>
        <translation>Код функции</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Current Value</source>
        <translation>Текущее значение</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unit</source>
        <translation>Ед. изм.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+21"/>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+20"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location line="+207"/>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select a row to delete.</source>
        <translation>Выберите строку для удаления.</translation>
    </message>
</context>
<context>
    <name>MotorTuningWidget</name>
    <message>
        <location filename="../../forms/motortuningwidget.ui" line="+14"/>
        <source>Motor Tuning</source>
        <translation>Автонастройка двигателя</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Step 1. Basic motor parameter adjustment</source>
        <translation>Шаг 1. Основные параметры двигателя</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Step 2. Start tuning</source>
        <translation>Шаг 2. Запуск автонастройки</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Step 3. Tuning result</source>
        <translation>Шаг 3. Результат автонастройки</translation>
    </message>
    <message>
        <location line="+83"/>
        <location line="+6"/>
        <location filename="../../drive/motortuningwidget.cpp" line="+420"/>
        <location line="+22"/>
        <source>Motor Type</source>
        <translation>Тип двигателя</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+6"/>
        <location filename="../../drive/motortuningwidget.cpp" line="-21"/>
        <location line="+22"/>
        <source>Run Control Mode</source>
        <translation>Режим управления</translation>
    </message>
    <message>
        <location line="+26"/>
        <location filename="../../drive/motortuningwidget.cpp" line="-21"/>
        <location line="+22"/>
        <source>Basic Motor Parameters</source>
        <translation>Основные параметры двигателя</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Motor Rated Power</source>
        <translation>Номинальная мощность</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Motor Rated Voltage</source>
        <translation>Номинальное напряжение</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+675"/>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <location line="-668"/>
        <source>Motor Rated Current</source>
        <translation>Номинальный ток</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+541"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="-534"/>
        <source>Motor Rated Frequency</source>
        <translation>Номинальная частота</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Motor Rated Speed</source>
        <translation>Номинальная скорость</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+609"/>
        <location filename="../../drive/motortuningwidget.cpp" line="-21"/>
        <location line="+41"/>
        <source>Encoder Parameters</source>
        <translation>Параметры энкодера</translation>
    </message>
    <message>
        <location line="-603"/>
        <source>Encoder Type</source>
        <translation>Тип энкодера</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Encoder Lines</source>
        <translation>Число меток энкодера</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Next &gt;</source>
        <translation>Далее &gt;</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Tuning configuration</source>
        <translation>Настройка автонастройки</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Run Command Channel</source>
        <translation>Канал команды пуска</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Motor Tuning Type</source>
        <translation>Тип автонастройки</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Start Auto-tuning</source>
        <translation>Начать автонастройку</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Stop Auto-tuning</source>
        <translation>Остановить автонастройку</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>&lt; Previous</source>
        <translation>&lt; Назад</translation>
    </message>
    <message>
        <location line="+65"/>
        <location filename="../../drive/motortuningwidget.cpp" line="-39"/>
        <location line="+73"/>
        <source>Asynchronous Motor Parameters</source>
        <translation>Параметры асинхронного двигателя</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+144"/>
        <source>Stator Resistance</source>
        <translation>Сопротивление статора</translation>
    </message>
    <message>
        <location line="-124"/>
        <location line="+27"/>
        <location line="+117"/>
        <source>Ω</source>
        <translation>Ω</translation>
    </message>
    <message>
        <location line="-137"/>
        <source>Rotor Resistance</source>
        <translation>Сопротивление ротора</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Leakage Inductance</source>
        <translation>Индуктивность рассеяния</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+27"/>
        <location line="+90"/>
        <location line="+27"/>
        <source>mH</source>
        <translation>mH</translation>
    </message>
    <message>
        <location line="-137"/>
        <source>Mutual Inductance</source>
        <translation>Взаимная индуктивность</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No-load Current</source>
        <translation>Ток холостого хода</translation>
    </message>
    <message>
        <location line="+30"/>
        <location filename="../../drive/motortuningwidget.cpp" line="-72"/>
        <location line="+73"/>
        <source>Synchronous Motor Parameters</source>
        <translation>Параметры синхронного двигателя</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Direct-axis Inductance</source>
        <translation>Индуктивность по оси d</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Quadrature-axis Inductance</source>
        <translation>Индуктивность по оси q</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Back EMF</source>
        <translation>Противо-ЭДС</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Encoder Installation Angle</source>
        <translation>Угол установки энкодера</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Note: When adjusting the self-learning results, click Enter to confirm after modifying the parameters</source>
        <translation>Примечание: после изменения результата автонастройки нажмите Enter для подтверждения</translation>
    </message>
    <message>
        <location filename="../../drive/motortuningwidget.cpp" line="-200"/>
        <source>Tuning mode</source>
        <translation>Вид автонастройки</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Applicable situation</source>
        <translation>Когда применять</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tuning effect</source>
        <translation>Результат</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No-load  motor rotation self-learning (all parameters)</source>
        <translation>Автонастройка с вращением без нагрузки (все параметры)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where the motor is easily separated from the load</source>
        <translation>Когда двигатель легко отсоединить от нагрузки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best
The self-learning of asynchronous motors results in: stator resistance, rotor resistance, leakage inductive reactance, mutual inductive reactance, and no-load current of asynchronous motors
The synchronous motor self-learns to obtain: stator resistance, direct shaft inductance, alternating shaft inductance, and back electromotive force of the synchronous motor</source>
        <translation>Наилучший
Асинхронный двигатель: сопротивление статора, сопротивление ротора, реактивное сопротивление рассеяния, взаимное реактивное сопротивление и ток холостого хода
Синхронный двигатель: сопротивление статора, индуктивность по оси d, индуктивность по оси q и противо-ЭДС</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Static self-learning (partial parameters)</source>
        <translation>Статическая автонастройка (часть параметров)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where the motor is difficult to separate from the load or does not allow dynamic tuning operation.The back electromotive force (F03.23) of the synchronous motor will be estimated based on the motor parameters. It is advisable to manually input the accurate value.</source>
        <translation>Когда двигатель трудно отсоединить от нагрузки или вращение при автонастройке недопустимо. Противо-ЭДС (F03.23) синхронного двигателя оценивается по его параметрам; точное значение рекомендуется ввести вручную.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Normal
The self-learning of asynchronous motors results in: stator resistance, rotor resistance, and leakage inductive reactance of asynchronous motors
The synchronous motor self-learns to obtain: stator resistance, direct shaft inductance, and alternating shaft inductance of the synchronous motor</source>
        <translation>Обычный
Асинхронный двигатель: сопротивление статора, сопротивление ротора и реактивное сопротивление рассеяния
Синхронный двигатель: сопротивление статора, индуктивность по оси d и индуктивность по оси q</translation>
    </message>
    <message>
        <location line="+114"/>
        <location line="+73"/>
        <source>Control Mode</source>
        <translation>Режим управления</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Auto-tuning Fault</source>
        <translation>Ошибка автонастройки</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Motor auto-tuning stopped due to a fault!</source>
        <translation>Автонастройка двигателя прервана из-за аварии!</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Auto-tuning Not Started</source>
        <translation>Автонастройка не запущена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The drive did not run the motor auto-tuning. Check the run command channel and the tuning type, then start again.</source>
        <translation>Преобразователь не выполнил автонастройку двигателя. Проверьте канал команд пуска и тип автонастройки, затем запустите снова.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Auto-tuning Completed</source>
        <translation>Автонастройка завершена</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Motor auto-tuning completed!</source>
        <translation>Автонастройка двигателя завершена!</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%p% (time-out in %1 s)</source>
        <translation>%p% (тайм-аут через %1 с)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You should connect driver first!</source>
        <translation>Сначала подключите преобразователь!</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Auto-tuning Stopped</source>
        <translation>Автонастройка остановлена</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Motor auto-tuning stopped!</source>
        <translation>Автонастройка двигателя остановлена!</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Auto-tuning Timed Out</source>
        <translation>Время автонастройки истекло</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor auto-tuning did not end within %1 s and was stopped!</source>
        <translation>Автонастройка двигателя не завершилась за %1 с и была остановлена!</translation>
    </message>
</context>
<context>
    <name>PageConverter</name>
    <message>
        <location filename="../../shell/pageconverter.cpp" line="+18"/>
        <location line="+8"/>
        <source>Converter</source>
        <translation>Преобразователь</translation>
    </message>
</context>
<context>
    <name>PageGeneral</name>
    <message>
        <location filename="../../shell/pagegeneral.cpp" line="+18"/>
        <location line="+8"/>
        <source>General</source>
        <translation>Общее</translation>
    </message>
</context>
<context>
    <name>PageHelp</name>
    <message>
        <location filename="../../shell/pagehelp.cpp" line="+20"/>
        <location line="+2"/>
        <location line="+7"/>
        <location line="+4"/>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+11"/>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+11"/>
        <source>Website</source>
        <translation>Сайт</translation>
    </message>
</context>
<context>
    <name>ParameterWidget</name>
    <message>
        <location filename="../../forms/parameterwidget.ui" line="+7"/>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Parameter List</source>
        <translation>Список параметров</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Import parameters</source>
        <translation>Импорт параметров</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export parameters</source>
        <translation>Экспорт параметров</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compare parameters</source>
        <translation>Сравнить параметры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Search parameters</source>
        <translation>Поиск параметров</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../parameters/parameterwidget.cpp" line="+745"/>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Permission settings</source>
        <translation>Настройки доступа</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../parameters/parameterwidget.cpp" line="+6"/>
        <source>Permission</source>
        <translation>Доступ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Write all function codes</source>
        <translation>Записать все коды функций</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write All</source>
        <translation>Записать все</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Write to EEPROM</source>
        <translation>Запись в EEPROM</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Microsoft YaHei UI&apos;; font-size:11pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; line-height:150%;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:600; color:#000000; background-color:#ffeb3b;&quot;&gt;Note:&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; When the highest bit of the communication address in binary is &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#d32f2f;&quot;&gt;1&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;, the communication only writes to the inverter&apos;s RAM and is &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#d32f2f;&quot;&gt;not retained&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; after power loss. When the highest bit of the communication address in binary is &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#2e7d32;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;, the communication writes to the EEPROM and is &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#2e7d32;&quot;&gt;retained&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; after power loss.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; line-height:150%;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;Taking &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#6200ea;&quot;&gt;F01.10&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; as an example, if the communication address &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Consolas&apos;,&apos;monospace&apos;; color:#3949ab; background-color:#f0f0f0;&quot;&gt;0x810A&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; is used, the data will &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#d32f2f;&quot;&gt;not be retained&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; after power loss, whereas using &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Consolas&apos;,&apos;monospace&apos;; color:#3949ab; background-color:#f0f0f0;&quot;&gt;0x010A&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; will ensure the data is &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#2e7d32;&quot;&gt;stored permanently&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Microsoft YaHei UI&apos;; font-size:11pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; line-height:150%;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:600; color:#000000; background-color:#ffeb3b;&quot;&gt;Примечание:&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; Если старший бит адреса связи в двоичном виде равен &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#d32f2f;&quot;&gt;1&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;, запись идёт только в ОЗУ преобразователя и значение &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#d32f2f;&quot;&gt;не сохраняется&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; после отключения питания. Если старший бит адреса связи в двоичном виде равен &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#2e7d32;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;, запись идёт в EEPROM и значение &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#2e7d32;&quot;&gt;сохраняется&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; после отключения питания.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:12px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; line-height:150%;&quot;&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;Например, для &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#6200ea;&quot;&gt;F01.10&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;: при адресе связи &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Consolas&apos;,&apos;monospace&apos;; color:#3949ab; background-color:#f0f0f0;&quot;&gt;0x810A&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; данные &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#d32f2f;&quot;&gt;не сохранятся&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; после отключения питания, а при адресе &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Consolas&apos;,&apos;monospace&apos;; color:#3949ab; background-color:#f0f0f0;&quot;&gt;0x010A&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt; данные будут &lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;; font-weight:700; color:#2e7d32;&quot;&gt;сохранены постоянно&lt;/span&gt;&lt;span style=&quot; font-family:&apos;Segoe UI&apos;,&apos;Arial&apos;;&quot;&gt;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Function Code Comment</source>
        <translation>Описание кода функции</translation>
    </message>
    <message>
        <location filename="../../parameters/parametercsv.cpp" line="+460"/>
        <location line="+189"/>
        <location filename="../../parameters/parameterwidget.cpp" line="-461"/>
        <location line="+7"/>
        <location line="+80"/>
        <location line="+8"/>
        <location line="+601"/>
        <location line="+309"/>
        <location line="+72"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location filename="../../parameters/parameterwidget.cpp" line="-1076"/>
        <source>Parameters directory not found: %1</source>
        <translation>Папка параметров не найдена: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Root Property.ini file not found or invalid: %1</source>
        <translation>Корневой файл Property.ini не найден или повреждён: %1</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Property.ini file not found in directory: %1</source>
        <translation>Файл Property.ini не найден в папке: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Name key is empty in file: %1</source>
        <translation>Ключ Name пуст в файле: %1</translation>
    </message>
    <message>
        <location line="+227"/>
        <source>Func Code</source>
        <translation>Код функции</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Current Value</source>
        <translation>Текущее значение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unit</source>
        <translation>Ед. изм.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Default Value</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min Value</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Max Value</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjustable Properties</source>
        <translation>Изменяемость</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Display Base</source>
        <translation>Система счисления</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modbus Address</source>
        <translation>Адрес Modbus</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+139"/>
        <source>The function codes that are selected and modified later will be stored in the EEprom</source>
        <translation>Выбранные и изменённые после этого коды функций будут сохраняться в EEPROM</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Search parameters function will be implemented.</source>
        <translation>Поиск параметров будет реализован позже.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Permission settings function will be implemented.</source>
        <translation>Настройки доступа будут реализованы позже.</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Unknown Parameter</source>
        <translation>Неизвестный параметр</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Address %1 not found in Database.</source>
        <translation>Адрес %1 не найден в базе данных.</translation>
    </message>
    <message>
        <location filename="../../parameters/bulkwritepolicy.cpp" line="+84"/>
        <source>no value</source>
        <translation>нет значения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a number</source>
        <translation>не число</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 = %2 (%3)</source>
        <translation>%1 = %2 (%3)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>; and %1 more</source>
        <translation>; и ещё %1</translation>
    </message>
    <message>
        <location filename="../../parameters/parameterwidget.cpp" line="+308"/>
        <source>Device is not connected!</source>
        <translation>Устройство не подключено!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Confirm Write</source>
        <translation>Подтверждение записи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to write all parameters to the device?
This operation cannot be undone.</source>
        <translation>Записать все параметры в устройство?
Это действие нельзя отменить.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Write Complete</source>
        <translation>Запись завершена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successfully written %1 parameters to the device.</source>
        <translation>В устройство записано параметров: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Parameters not written to the device: %1. %2</source>
        <translation>Не записано в устройство параметров: %1. %2</translation>
    </message>
    <message>
        <location filename="../../parameters/parametercsv.cpp" line="-343"/>
        <source>Export Parameters</source>
        <translation>Экспорт параметров</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+172"/>
        <source>CSV Files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <location line="-108"/>
        <location line="+80"/>
        <location line="+38"/>
        <location line="+14"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="-131"/>
        <source>Failed to create export file!</source>
        <translation>Не удалось создать файл экспорта!</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Failed to write export file!</source>
        <translation>Не удалось записать файл экспорта!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exported %1 of %2 parameters: the other values could not be read from the device.</source>
        <translation>Экспортировано %1 из %2 параметров: остальные значения не удалось прочитать из устройства.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Import Parameters</source>
        <translation>Импорт параметров</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Failed to open import file!</source>
        <translation>Не удалось открыть файл импорта!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Invalid CSV file format!</source>
        <translation>Неверный формат файла CSV!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Connection Active</source>
        <translation>Связь активна</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device is connected. Do you want to disconnect before importing?

Select &apos;Yes&apos; to disconnect and open parameter viewing.
Select &apos;No&apos; to stay connected and import parameters into the device.
Select &apos;Cancel&apos; to abort import.</source>
        <translation>Устройство подключено. Отключиться перед импортом?

«Да» — отключиться и открыть просмотр параметров.
«Нет» — остаться на связи и импортировать параметры в устройство.
«Отмена» — прервать импорт.</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>not a parameter line</source>
        <translation>не строка параметра</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>0x%1 is not a parameter of this drive</source>
        <translation>0x%1 не является параметром этого ПЧ</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 is a command, never imported</source>
        <translation>%1 — команда, она не импортируется</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 comes from a failed read</source>
        <translation>%1 получено при неудачном чтении</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Lines of the file not imported: %1. %2</source>
        <translation>Не импортировано строк файла: %1. %2</translation>
    </message>
</context>
<context>
    <name>QCustomPlotWidget</name>
    <message>
        <location filename="../../scope/qcustomplotwidget.cpp" line="+468"/>
        <source>Oscilloscope Help</source>
        <translation>Справка по осциллографу</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Oscilloscope Operation Guide</source>
        <translation>Работа с осциллографом</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mouse Operations:</source>
        <translation>Мышь:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Left Click + Drag (on waveform): Click any point on waveform and drag - that point will precisely follow mouse cursor for vertical positioning</source>
        <translation>1. Левая кнопка + перетаскивание (по кривой): нажмите на точку кривой и тяните — эта точка точно следует за указателем по вертикали</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Left Click + Drag (empty area): Pan view</source>
        <translation>2. Левая кнопка + перетаскивание (пустое место): сдвиг вида</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3. Right Click + Drag: Rectangle zoom selection</source>
        <translation>3. Правая кнопка + перетаскивание: увеличение выделенной области</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4. Right Click: Return to previous view</source>
        <translation>4. Правая кнопка: вернуться к предыдущему виду</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>5. Ctrl + Right Click: Return to initial view</source>
        <translation>5. Ctrl + правая кнопка: вернуться к исходному виду</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waveform Interaction:</source>
        <translation>Работа с кривыми:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1. Mouse Hover: Waveform becomes bold for easy identification</source>
        <translation>1. Наведение: кривая выделяется жирным для удобства</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Cursor Change: Shows vertical resize cursor when hovering over waveform</source>
        <translation>2. Смена указателя: над кривой появляется указатель вертикального сдвига</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3. Precise Drag: Click any point on waveform - that exact point will track mouse cursor position</source>
        <translation>3. Точное перетаскивание: нажмите на точку кривой — именно она следует за указателем</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Wheel Operations:</source>
        <translation>Колесо мыши:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1. Mouse Wheel: Zoom in/out</source>
        <translation>1. Колесо мыши: увеличить/уменьшить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Ctrl + Wheel: Zoom X-axis only</source>
        <translation>2. Ctrl + колесо: масштаб только по оси X</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3. Shift + Wheel: Zoom Y-axis only</source>
        <translation>3. Shift + колесо: масштаб только по оси Y</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oscilloscope display instructions:</source>
        <translation>Как читать экран:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The Y-axis scale is represented using scientific notation,</source>
        <translation>Масштаб Y задаётся в экспоненциальной записи,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For instance, the current channel 2.00E-01 indicates that each division of the Y-axis height corresponds to (2 * 10^-1) A</source>
        <translation>Например, 2.00E-01 у канала тока означает, что одно деление оси Y соответствует (2 * 10^-1) A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Y-axis offset is based on the horizontal axis of the oscilloscope center as a reference</source>
        <translation>Смещение Y отсчитывается от горизонтальной центральной оси осциллографа</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../shell/detachedwindow.cpp" line="+92"/>
        <source>Reattach</source>
        <translation>Прикрепить обратно</translation>
    </message>
</context>
<context>
    <name>RawValue</name>
    <message>
        <location filename="../../datamodel/rawvalue.cpp" line="+188"/>
        <source>The value cannot be converted: the conversion formula of this parameter does not give a number. Nothing was written.</source>
        <translation>Значение нельзя преобразовать: формула пересчёта этого параметра не даёт числа. Ничего не записано.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please enter a value between %1 and %2</source>
        <translation>Введите значение от %1 до %2</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Please enter a number, with a point as the decimal separator (for example 0.29)</source>
        <translation>Введите число с точкой в качестве десятичного разделителя (например, 0.29)</translation>
    </message>
</context>
<context>
    <name>RibbonBar</name>
    <message>
        <location filename="../../platform/ribbon/ribbonbar.cpp" line="+381"/>
        <source>Collapse the Ribbon</source>
        <translation>Свернуть ленту</translation>
    </message>
</context>
<context>
    <name>RibbonQuickAccessBar</name>
    <message>
        <location filename="../../platform/ribbon/ribbonquickaccessbar.cpp" line="+46"/>
        <location line="+90"/>
        <source>Customize Quick Access Toolbar</source>
        <translation>Настроить панель быстрого доступа</translation>
    </message>
</context>
<context>
    <name>RibbonSearchBar</name>
    <message>
        <location filename="../../platform/ribbon/ribbonsearchbar.cpp" line="+136"/>
        <source>Get help on &quot;%1&quot;</source>
        <translation>Справка по «%1»</translation>
    </message>
</context>
<context>
    <name>ScopeWidget</name>
    <message>
        <location filename="../../forms/scopewidget.ui" line="+20"/>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Xmin:</source>
        <translation>Xmin:</translation>
    </message>
    <message>
        <location line="+61"/>
        <source> Xmax:</source>
        <translation> Xmax:</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>X1:</source>
        <translation>X1:</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>X2:</source>
        <translation>X2:</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>dX:</source>
        <translation>dX:</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>1/dX:</source>
        <translation>1/dX:</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Scope Mode: Import. Switch to Normal Mode press &lt;a href=&apos;here&apos; style=&apos;color:red;&apos;&gt;here&lt;/a&gt;.</source>
        <translation>Режим осциллографа: импорт. Для перехода в обычный режим нажмите &lt;a href=&apos;here&apos; style=&apos;color:red;&apos;&gt;здесь&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+300"/>
        <source>X1</source>
        <translation>X1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>X2</source>
        <translation>X2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Y1</source>
        <translation>Y1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Y2</source>
        <translation>Y2</translation>
    </message>
    <message>
        <location line="+393"/>
        <location line="+516"/>
        <location line="+516"/>
        <location line="+516"/>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <location line="-1495"/>
        <location line="+516"/>
        <location line="+516"/>
        <location line="+516"/>
        <source>Y Scale</source>
        <translation>Масштаб Y</translation>
    </message>
    <message>
        <location line="-1494"/>
        <location line="+516"/>
        <location line="+516"/>
        <location line="+516"/>
        <source>V/div</source>
        <translation>V/div</translation>
    </message>
    <message>
        <location line="-1536"/>
        <location line="+516"/>
        <location line="+516"/>
        <location line="+516"/>
        <source>Small</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <location line="-1517"/>
        <location line="+516"/>
        <location line="+516"/>
        <location line="+516"/>
        <source>Y Offset</source>
        <translation>Смещение Y</translation>
    </message>
    <message>
        <location line="-1494"/>
        <location line="+516"/>
        <location line="+516"/>
        <location line="+516"/>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <location line="-1504"/>
        <location line="+516"/>
        <location line="+516"/>
        <location line="+516"/>
        <source>Y1:</source>
        <translation>Y1:</translation>
    </message>
    <message>
        <location line="-1526"/>
        <location line="+50"/>
        <location line="+50"/>
        <location line="+416"/>
        <location line="+50"/>
        <location line="+50"/>
        <location line="+416"/>
        <location line="+50"/>
        <location line="+50"/>
        <location line="+416"/>
        <location line="+50"/>
        <location line="+50"/>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <location line="-1620"/>
        <location line="+516"/>
        <location line="+516"/>
        <location line="+516"/>
        <source>Y2:</source>
        <translation>Y2:</translation>
    </message>
    <message>
        <location line="-1498"/>
        <location line="+516"/>
        <location line="+516"/>
        <location line="+516"/>
        <source>dY:</source>
        <translation>dY:</translation>
    </message>
    <message>
        <location filename="../../oscilloscope/scopewidget.cpp" line="+246"/>
        <source>/div</source>
        <translation>/div</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Select Channel %1 Color</source>
        <translation>Цвет канала %1</translation>
    </message>
    <message>
        <location line="+209"/>
        <source>Compare</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sampling</source>
        <translation>Запись</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File Open</source>
        <translation>Файл открыт</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mode Switch</source>
        <translation>Смена режима</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current mode: %1. Switching to Normal mode before sampling.</source>
        <translation>Текущий режим: %1. Перед записью включается обычный режим.</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>Open Wave File</source>
        <translation>Открыть файл осциллограммы</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+93"/>
        <source>Wave Files (*.wave)</source>
        <translation>Файлы осциллограмм (*.wave)</translation>
    </message>
    <message>
        <location line="-68"/>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+2"/>
        <location line="+8"/>
        <location line="+73"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="-91"/>
        <source>Cannot open file: %1</source>
        <translation>Не удаётся открыть файл: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File is too large to open: %1</source>
        <translation>Файл слишком велик для открытия: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No valid data found in file: %1</source>
        <translation>В файле нет корректных данных: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to read data from file: %1</source>
        <translation>Не удалось прочитать данные из файла: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error occurred while loading CSV file data</source>
        <translation>Ошибка при загрузке данных файла CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error occurred while loading wave file data</source>
        <translation>Ошибка при загрузке данных файла осциллограммы</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No channels are enabled or no data to save</source>
        <translation>Нет включённых каналов или нет данных для сохранения</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save Wave File</source>
        <translation>Сохранить файл осциллограммы</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cannot save file: %1</source>
        <translation>Не удаётся сохранить файл: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Success</source>
        <translation>Готово</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wave data saved successfully!</source>
        <translation>Осциллограмма сохранена!</translation>
    </message>
</context>
<context>
    <name>SelectAddrDialog</name>
    <message>
        <location filename="../../forms/selectaddrdialog.ui" line="+14"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="+441"/>
        <source>Select Func Code</source>
        <translation>Выбор кодов функций</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="-351"/>
        <location line="+352"/>
        <source>Func Code</source>
        <translation>Код функции</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="+1"/>
        <source>Selected Func Code</source>
        <translation>Выбранные коды функций</translation>
    </message>
    <message>
        <location line="+40"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="+1"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../parameters/selectaddrdialog.cpp" line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../parameters/selectaddrdialog.cpp" line="-355"/>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D00 directory not found: %1</source>
        <translation>Папка D00 не найдена: %1</translation>
    </message>
    <message>
        <location line="+262"/>
        <source>Save Changes</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected addresses have been modified. Do you want to save the changes?</source>
        <translation>Выбранные адреса изменены. Сохранить изменения?</translation>
    </message>
</context>
<context>
    <name>SwitchLanguageDialog</name>
    <message>
        <location filename="../../forms/switchlanguagedialog.ui" line="+26"/>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <location filename="../../forms/updatedialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Latest Version:</source>
        <translation>Последняя версия:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Release Date:</source>
        <translation>Дата выпуска:</translation>
    </message>
    <message>
        <location line="+61"/>
        <location filename="../../update/updatedialog.cpp" line="-50"/>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location filename="../../update/updatedialog.cpp" line="+56"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>This program was built without a key to verify updates with, so updates cannot be installed.</source>
        <translation>Программа собрана без ключа проверки обновлений, поэтому их нельзя установить.</translation>
    </message>
    <message>
        <location line="-67"/>
        <location line="+71"/>
        <location line="+91"/>
        <location line="+5"/>
        <source>Failed to download update files: %1</source>
        <translation>Не удалось загрузить файлы обновления: %1</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>the update address is not an https address</source>
        <translation>адрес обновления не является адресом https</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <location line="+73"/>
        <location line="+24"/>
        <location line="+92"/>
        <source>Failed to save update files</source>
        <translation>Не удалось сохранить файлы обновления</translation>
    </message>
    <message>
        <location line="-106"/>
        <source>the server answered with status %1</source>
        <translation>сервер ответил с кодом %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+13"/>
        <source>The update could not be verified and was not installed.</source>
        <translation>Не удалось проверить обновление, оно не установлено.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <source>Failed to extract update files</source>
        <translation>Не удалось распаковать файлы обновления</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The update archive does not hold a version newer than the installed one; it was not installed.</source>
        <translation>Архив обновления не содержит версии новее установленной; обновление не установлено.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The update archive does not hold the announced version %1; it was not installed.</source>
        <translation>Архив обновления не содержит заявленную версию %1; обновление не установлено.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Update Successful</source>
        <translation>Обновление выполнено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update files downloaded successfully. The program will restart to complete the update.</source>
        <translation>Файлы обновления загружены. Программа перезапустится, чтобы завершить обновление.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Update script not found: %1</source>
        <translation>Сценарий обновления не найден: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to start update script. Please manually run %1 in the application directory.</source>
        <translation>Не удалось запустить сценарий обновления. Запустите %1 вручную в папке программы.</translation>
    </message>
</context>
<context>
    <name>UpdateOutcome</name>
    <message>
        <location filename="../../update/updateoutcome.cpp" line="+96"/>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reason: %1</source>
        <translation>Причина: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The update was installed.</source>
        <translation>Обновление установлено.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The update was installed: version %1 is running now.</source>
        <translation>Обновление установлено: сейчас работает версия %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not be installed; the previous version was restored.</source>
        <translation>Не удалось установить обновление; предыдущая версия восстановлена.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update was not installed; nothing was changed.</source>
        <translation>Обновление не установлено; ничего не изменено.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update could not be installed, and the previous version could not be restored in full. The files that were not put back are kept in %1 and are restored at the next start.</source>
        <translation>Не удалось установить обновление, и предыдущую версию не удалось восстановить полностью. Файлы, которые не были возвращены на место, сохранены в %1 и будут восстановлены при следующем запуске.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>An update that did not finish was undone; the previous version was restored.</source>
        <translation>Незавершённое обновление отменено; предыдущая версия восстановлена.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An update that did not finish left its backup in %1, but the update script could not be started to restore it.</source>
        <translation>Незавершённое обновление оставило резервную копию в %1, но не удалось запустить сценарий обновления, чтобы восстановить её.</translation>
    </message>
</context>
<context>
    <name>VersionDialog</name>
    <message>
        <location filename="../../forms/versiondialog.ui" line="+14"/>
        <location filename="../../update/versiondialog.cpp" line="+16"/>
        <source>Version Information</source>
        <translation>Сведения о версии</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Current Version:</source>
        <translation>Текущая версия:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Release Date:</source>
        <translation>Дата выпуска:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
