-- policyfld.dat: Fields of the policy record and of the other datasets, as the designer offers them.
-- Built into one SQLite file by "formtrak-refdata build-demo"; the index
-- names, primary flags and compression live in "_indexes" (see docs/refdata-sqlite.md).

CREATE TABLE "policyfld" (
  "DATASETID"          INTEGER,
  "FIELDNAME"          VARCHAR(40),
  "CAPTION_RU"         VARCHAR(120),
  "CAPTION_UA"         VARCHAR(120),
  "HIDECONSTR"         BOOLEAN,
  "FIELDTYPE"          VARCHAR(10)
);

CREATE UNIQUE INDEX "policyfld$" ON "policyfld" ("DATASETID", "FIELDNAME");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('policyfld$', '', 1, 1, 3);

INSERT INTO "policyfld" VALUES (10500, 'DOC_SERIES', 'Серия полиса', 'Серія поліса', 0, 'C');
INSERT INTO "policyfld" VALUES (10500, 'DOC_NUMBER', 'Номер полиса', 'Номер поліса', 0, 'C');
INSERT INTO "policyfld" VALUES (10500, 'STICKER_NUMBER', 'Номер стикера', 'Номер наліпки', 0, 'C');
INSERT INTO "policyfld" VALUES (10500, 'SIGN_DATE', 'Дата заключения договора', 'Дата укладання договору', 0, 'D');
INSERT INTO "policyfld" VALUES (10500, 'INSUR_DATE', 'Дата начала действия', 'Дата початку дії', 0, 'D');
INSERT INTO "policyfld" VALUES (10500, 'INSUR_DATEEND', 'Дата окончания действия', 'Дата закінчення дії', 0, 'D');
INSERT INTO "policyfld" VALUES (10500, 'INSURER_NAME', 'Страхователь', 'Страхувальник', 0, 'C');
INSERT INTO "policyfld" VALUES (10500, 'INSURER_INN', 'ИНН страхователя', 'ІПН страхувальника', 0, 'C');
INSERT INTO "policyfld" VALUES (10500, 'INSURER_ADDRESS', 'Адрес страхователя', 'Адреса страхувальника', 0, 'C');
INSERT INTO "policyfld" VALUES (10500, 'INSURER_PHONE', 'Телефон страхователя', 'Телефон страхувальника', 0, 'C');
INSERT INTO "policyfld" VALUES (10500, 'INSURER_BIRTHDATE', 'Дата рождения страхователя', 'Дата народження страхувальника', 0, 'D');
INSERT INTO "policyfld" VALUES (10500, 'INSURER_PASSPORT', 'Паспорт страхователя', 'Паспорт страхувальника', 0, 'C');
INSERT INTO "policyfld" VALUES (10500, 'AUTO_MAKE', 'Марка автомобиля', 'Марка автомобіля', 0, 'C');
INSERT INTO "policyfld" VALUES (10500, 'AUTO_MODEL', 'Модель автомобиля', 'Модель автомобіля', 0, 'C');
INSERT INTO "policyfld" VALUES (10500, 'AUTO_REGNUMBER', 'Государственный номер', 'Державний номер', 0, 'C');
INSERT INTO "policyfld" VALUES (10500, 'AUTO_VIN', 'Номер кузова (VIN)', 'Номер кузова (VIN)', 0, 'C');
INSERT INTO "policyfld" VALUES (10500, 'AUTO_YEAR', 'Год выпуска', 'Рік випуску', 0, 'N');
INSERT INTO "policyfld" VALUES (10500, 'AUTO_ENGINE', 'Объём двигателя', 'Об''єм двигуна', 0, 'N');
INSERT INTO "policyfld" VALUES (10500, 'AUTO_CATEGORY', 'Категория транспортного средства', 'Категорія транспортного засобу', 0, 'C');
INSERT INTO "policyfld" VALUES (10500, 'AUTO_USAGE', 'Цель использования', 'Мета використання', 0, 'C');
INSERT INTO "policyfld" VALUES (10500, 'REG_CITY', 'Город регистрации', 'Місто реєстрації', 0, 'C');
INSERT INTO "policyfld" VALUES (10500, 'INSUR_ZONE', 'Зона регистрации', 'Зона реєстрації', 0, 'N');
INSERT INTO "policyfld" VALUES (10500, 'BONUS_MALUS', 'Коэффициент бонус-малус', 'Коефіцієнт бонус-малус', 0, 'N');
INSERT INTO "policyfld" VALUES (10500, 'FRANCHISE', 'Франшиза', 'Франшиза', 0, 'N');
INSERT INTO "policyfld" VALUES (10500, 'LIMIT_PROPERTY', 'Лимит по имуществу', 'Ліміт за майном', 0, 'N');
INSERT INTO "policyfld" VALUES (10500, 'LIMIT_HEALTH', 'Лимит по жизни и здоровью', 'Ліміт за життям і здоров''ям', 0, 'N');
INSERT INTO "policyfld" VALUES (10500, 'BASE_PAYMENT', 'Базовый платёж', 'Базовий платіж', 0, 'N');
INSERT INTO "policyfld" VALUES (10500, 'INSUR_PREMIUM', 'Страховой платёж', 'Страховий платіж', 0, 'N');
INSERT INTO "policyfld" VALUES (10500, 'INSUR_SUM', 'Страховая сумма', 'Страхова сума', 0, 'N');
INSERT INTO "policyfld" VALUES (10500, 'PAY_ORDER', 'Порядок оплаты', 'Порядок оплати', 0, 'C');
INSERT INTO "policyfld" VALUES (10500, 'PAY_DATE', 'Дата оплаты', 'Дата оплати', 0, 'D');
INSERT INTO "policyfld" VALUES (10500, 'DISCOUNT', 'Скидка', 'Знижка', 0, 'N');
INSERT INTO "policyfld" VALUES (10500, 'PROPERTY_ADDRESS', 'Адрес имущества', 'Адреса майна', 0, 'C');
INSERT INTO "policyfld" VALUES (10500, 'PROPERTY_TYPE', 'Тип имущества', 'Тип майна', 0, 'C');
INSERT INTO "policyfld" VALUES (10500, 'PROPERTY_AREA', 'Площадь помещения', 'Площа приміщення', 0, 'N');
INSERT INTO "policyfld" VALUES (10500, 'PROPERTY_FLOOR', 'Этаж', 'Поверх', 0, 'N');
INSERT INTO "policyfld" VALUES (10500, 'BUILD_YEAR', 'Год постройки', 'Рік побудови', 0, 'N');
INSERT INTO "policyfld" VALUES (10500, 'WALL_MATERIAL', 'Материал стен', 'Матеріал стін', 0, 'C');
INSERT INTO "policyfld" VALUES (10500, 'RISK_FIRE', 'Риск пожара', 'Ризик пожежі', 0, 'L');
INSERT INTO "policyfld" VALUES (10500, 'RISK_FLOOD', 'Риск затопления', 'Ризик затоплення', 0, 'L');
INSERT INTO "policyfld" VALUES (10500, 'RISK_THEFT', 'Риск кражи', 'Ризик крадіжки', 0, 'L');
INSERT INTO "policyfld" VALUES (10500, 'BENEFICIARY', 'Выгодоприобретатель', 'Вигодонабувач', 0, 'C');
INSERT INTO "policyfld" VALUES (10500, 'AGENT_CODE', 'Код агента', 'Код агента', 0, 'C');
INSERT INTO "policyfld" VALUES (10500, 'AGENT_NAME', 'Агент', 'Агент', 0, 'C');
INSERT INTO "policyfld" VALUES (10500, 'BRANCH_NAME', 'Подразделение', 'Підрозділ', 0, 'C');
INSERT INTO "policyfld" VALUES (10500, 'CURRENCY', 'Валюта договора', 'Валюта договору', 0, 'C');
INSERT INTO "policyfld" VALUES (10500, 'DRIVERS_COUNT', 'Количество водителей', 'Кількість водіїв', 0, 'N');
INSERT INTO "policyfld" VALUES (10500, 'DRIVER1_NAME', 'Водитель 1', 'Водій 1', 0, 'C');
INSERT INTO "policyfld" VALUES (10500, 'DRIVER2_NAME', 'Водитель 2', 'Водій 2', 0, 'C');
INSERT INTO "policyfld" VALUES (10500, 'SPECIAL_NOTES', 'Особые условия', 'Особливі умови', 0, 'C');
INSERT INTO "policyfld" VALUES (10500, 'OLD_TARIFF', 'Старый тариф', 'Старий тариф', 1, 'N');
INSERT INTO "policyfld" VALUES (10500, 'ARCHIVE', 'Признак архива', 'Ознака архіву', 1, 'L');
INSERT INTO "policyfld" VALUES (10500, '_COMPL', 'Служебная комплектация', 'Службова комплектація', 1, 'N');
INSERT INTO "policyfld" VALUES (10500, 'STATUS_PRS', 'Статус обработки', 'Статус обробки', 1, 'N');
INSERT INTO "policyfld" VALUES (10700, 'NAME', 'ФИО клиента', 'ПІБ клієнта', 0, 'C');
INSERT INTO "policyfld" VALUES (10700, 'PHONE', 'Телефон клиента', 'Телефон клієнта', 0, 'C');
INSERT INTO "policyfld" VALUES (10700, 'ADDRESS', 'Адрес клиента', 'Адреса клієнта', 0, 'C');
INSERT INTO "policyfld" VALUES (10700, 'LITERAL', 'Служебный ключ клиента', 'Службовий ключ клієнта', 1, 'C');
INSERT INTO "policyfld" VALUES (11100, 'AMOUNT', 'Сумма платежа', 'Сума платежу', 0, 'N');
INSERT INTO "policyfld" VALUES (11100, 'PAYDATE', 'Дата платежа', 'Дата платежу', 0, 'D');
INSERT INTO "policyfld" VALUES (11200, 'AMOUNT', 'Сумма возмещения', 'Сума відшкодування', 0, 'N');
INSERT INTO "policyfld" VALUES (11200, 'REASON', 'Основание выплаты', 'Підстава виплати', 0, 'C');
