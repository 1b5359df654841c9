-- clsfield.dat: Fields of the reference books, in column order.
-- Built into one SQLite file by "formtrak-refdata build-demo"; the index
-- names, primary flags and compression live in "_indexes" (see docs/refdata-sqlite.md).

CREATE TABLE "clsfield" (
  "ID"                 INTEGER,
  "COLINDEX"           INTEGER,
  "FIELDNAME"          VARCHAR(40),
  "DESCRIPTION"        VARCHAR(160),
  "FIELDTYPE"          VARCHAR(10)
);

CREATE UNIQUE INDEX "clsfield$" ON "clsfield" ("ID", "COLINDEX");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('clsfield$', '', 1, 1, 3);

INSERT INTO "clsfield" VALUES (1, 1, 'CODE', 'Код||Код', 'C');
INSERT INTO "clsfield" VALUES (1, 2, 'NAME', 'Наименование||Найменування', 'C');
INSERT INTO "clsfield" VALUES (1, 3, 'COUNTRY', 'Страна производитель||Країна виробник', 'C');
INSERT INTO "clsfield" VALUES (2, 1, 'CODE', 'Код||Код', 'C');
INSERT INTO "clsfield" VALUES (2, 2, 'MAKE_CODE', 'Код марки||Код марки', 'C');
INSERT INTO "clsfield" VALUES (2, 3, 'NAME', 'Модель||Модель', 'C');
INSERT INTO "clsfield" VALUES (2, 4, 'BODY', 'Тип кузова||Тип кузова', 'C');
INSERT INTO "clsfield" VALUES (3, 1, 'CODE', 'Код категории||Код категорії', 'C');
INSERT INTO "clsfield" VALUES (3, 2, 'NAME', 'Описание||Опис', 'C');
INSERT INTO "clsfield" VALUES (3, 3, 'K1', 'Коэффициент K1||Коефіцієнт K1', 'C');
INSERT INTO "clsfield" VALUES (4, 1, 'ZONE', 'Зона||Зона', 'C');
INSERT INTO "clsfield" VALUES (4, 2, 'CITY', 'Населённый пункт||Населений пункт', 'C');
INSERT INTO "clsfield" VALUES (4, 3, 'K2', 'Коэффициент K2||Коефіцієнт K2', 'C');
INSERT INTO "clsfield" VALUES (4, 4, 'K3', 'Коэффициент K3 для юридических лиц||Коефіцієнт K3 для юридичних осіб', 'C');
INSERT INTO "clsfield" VALUES (5, 1, 'CODE', 'Код||Код', 'C');
INSERT INTO "clsfield" VALUES (5, 2, 'NAME', 'Наименование||Найменування', 'C');
INSERT INTO "clsfield" VALUES (5, 3, 'COEF', 'Коэффициент||Коефіцієнт', 'C');
INSERT INTO "clsfield" VALUES (6, 1, 'CLASS', 'Класс||Клас', 'C');
INSERT INTO "clsfield" VALUES (6, 2, 'COEF', 'Коэффициент||Коефіцієнт', 'C');
INSERT INTO "clsfield" VALUES (6, 3, 'YEARS', 'Лет без аварий||Років без аварій', 'C');
INSERT INTO "clsfield" VALUES (7, 1, 'CODE', 'Цифровой код||Цифровий код', 'C');
INSERT INTO "clsfield" VALUES (7, 2, 'ISO', 'Буквенный код||Літерний код', 'C');
INSERT INTO "clsfield" VALUES (7, 3, 'NAME', 'Наименование||Назва', 'C');
INSERT INTO "clsfield" VALUES (7, 4, 'RATE', 'Курс||Курс', 'C');
INSERT INTO "clsfield" VALUES (8, 1, 'CODE', 'Код||Код', 'C');
INSERT INTO "clsfield" VALUES (8, 2, 'NAME', 'Наименование||Найменування', 'C');
INSERT INTO "clsfield" VALUES (8, 3, 'RATE', 'Базовый тариф||Базовий тариф', 'C');
INSERT INTO "clsfield" VALUES (9, 1, 'CODE', 'Код||Код', 'C');
INSERT INTO "clsfield" VALUES (9, 2, 'NAME', 'Наименование||Найменування', 'C');
INSERT INTO "clsfield" VALUES (9, 3, 'COEF', 'Поправочный коэффициент||Поправковий коефіцієнт', 'C');
INSERT INTO "clsfield" VALUES (10, 1, 'CODE', 'Код риска||Код ризику', 'C');
INSERT INTO "clsfield" VALUES (10, 2, 'NAME', 'Наименование||Найменування', 'C');
INSERT INTO "clsfield" VALUES (10, 3, 'GROUP_NAME', 'Группа рисков||Група ризиків', 'C');
INSERT INTO "clsfield" VALUES (10, 4, 'TARIFF', 'Тариф, %||Тариф, %', 'C');
INSERT INTO "clsfield" VALUES (11, 1, 'CODE', 'Код||Код', 'C');
INSERT INTO "clsfield" VALUES (11, 2, 'NAME', 'Наименование||Найменування', 'C');
INSERT INTO "clsfield" VALUES (11, 3, 'PARTS', 'Число платежей||Кількість платежів', 'C');
INSERT INTO "clsfield" VALUES (12, 1, 'CODE', 'Код||Код', 'C');
INSERT INTO "clsfield" VALUES (12, 2, 'NAME', 'Наименование||Найменування', 'C');
INSERT INTO "clsfield" VALUES (12, 3, 'ADDRESS', 'Адрес||Адреса', 'C');
INSERT INTO "clsfield" VALUES (12, 4, 'PHONE', 'Телефон||Телефон', 'C');
INSERT INTO "clsfield" VALUES (12, 5, 'HEAD', 'Руководитель||Керівник', 'C');
INSERT INTO "clsfield" VALUES (13, 1, 'CODE', 'Код||Код', 'C');
INSERT INTO "clsfield" VALUES (13, 2, 'NAME', 'Вид документа||Вид документа', 'C');
INSERT INTO "clsfield" VALUES (13, 3, 'SERIES', 'Серия||Серія', 'C');
INSERT INTO "clsfield" VALUES (13, 4, 'NUMBER', 'Номер||Номер', 'C');
INSERT INTO "clsfield" VALUES (13, 5, 'ISSUED', 'Кем выдан||Ким виданий', 'C');
INSERT INTO "clsfield" VALUES (13, 6, 'ISSUE_DATE', 'Дата выдачи||Дата видачі', 'C');
INSERT INTO "clsfield" VALUES (14, 1, 'MFO', 'МФО||МФО', 'C');
INSERT INTO "clsfield" VALUES (14, 2, 'NAME', 'Наименование банка||Назва банку', 'C');
INSERT INTO "clsfield" VALUES (14, 3, 'EDRPOU', 'Код ЕДРПОУ||Код ЄДРПОУ', 'C');
INSERT INTO "clsfield" VALUES (15, 1, 'CODE', 'Код агента||Код агента', 'C');
INSERT INTO "clsfield" VALUES (15, 2, 'NAME', 'ФИО агента||ПІБ агента', 'C');
INSERT INTO "clsfield" VALUES (15, 3, 'BRANCH', 'Подразделение||Підрозділ', 'C');
INSERT INTO "clsfield" VALUES (15, 4, 'PHONE', 'Телефон||Телефон', 'C');
INSERT INTO "clsfield" VALUES (15, 5, 'EMAIL', 'Электронная почта||Електронна пошта', 'C');
INSERT INTO "clsfield" VALUES (15, 6, 'LICENSE', 'Номер лицензии||Номер ліцензії', 'C');
INSERT INTO "clsfield" VALUES (15, 7, 'LICENSE_DATE', 'Дата лицензии||Дата ліцензії', 'C');
INSERT INTO "clsfield" VALUES (15, 8, 'COMMISSION', 'Комиссия, %||Комісія, %', 'C');
INSERT INTO "clsfield" VALUES (15, 9, 'TYPE', 'Тип агента||Тип агента', 'C');
INSERT INTO "clsfield" VALUES (15, 10, 'ACTIVE', 'Действует||Діє', 'C');
