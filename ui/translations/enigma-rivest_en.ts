<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>Program</name>
    <message>
        <source>unbekannte Ausnahme</source>
        <translation>unknown exception</translation>
    </message>
    <message>
        <source>Interner Fehler: %1</source>
        <translation>Internal error: %1</translation>
    </message>
    <message>
        <source>Startet mit dieser Vergrößerung in Prozent, einer ganzen Zahl von %1 bis %2 (ohne die Option: 100).</source>
        <translation>Starts at this zoom in percent, a whole number from %1 to %2 (default: 100).</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>percent</translation>
    </message>
    <message>
        <source>Zeigt den Namen des Programms und seine Version an.</source>
        <translation>Shows the program&apos;s name and its version.</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>value</translation>
    </message>
    <message>
        <source>Unbekanntes Argument „%1“.</source>
        <translation>Unknown argument &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--zoom erwartet eine ganze Zahl von %1 bis %2, nicht „%3“.</source>
        <translation>--zoom expects a whole number from %1 to %2, not &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>enigma-rivest --help zeigt die Optionen.</source>
        <translation>enigma-rivest --help shows the options.</translation>
    </message>
    <message>
        <source>Enigma und Rivest-Schema</source>
        <translation>Enigma and Rivest Scheme</translation>
    </message>
    <message>
        <source>%1: zwei Verschlüsselungsverfahren nebeneinander für den Unterricht – eine Walzenmaschine ohne Steckbrett und das Rivest-Schema mit kleinen Primzahlen. Das Programm liest keine Dateien und schreibt nur die Arbeitsblätter, die man speichert.</source>
        <translation>%1: two ciphers side by side for the classroom – a rotor machine without a plugboard and the Rivest scheme with small primes. The program reads no files and writes only the worksheets you save.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Programminformation</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Programmbild: Mathematik und Informatik</source>
        <translation>Program picture: Mathematics and Computer Science</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>TAlleBloecke</name>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Zeichen</source>
        <translation>Characters</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Codes</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>c = n^s mod m</source>
        <translation>c = n^s mod m</translation>
    </message>
    <message>
        <source>n&apos; = c^t mod m</source>
        <translation>n&apos; = c^t mod m</translation>
    </message>
    <message>
        <source>Zeichen zurück</source>
        <translation>Characters back</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Alles &amp;auswählen</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>Alle Blöcke</source>
        <translation>All blocks</translation>
    </message>
    <message>
        <source>Schlüssel</source>
        <translation>Key pair</translation>
    </message>
    <message>
        <source>Keine Blöcke</source>
        <translation>No blocks</translation>
    </message>
    <message>
        <source>Schlüssel: p = %1, q = %2, m = %3, s = %4, t = %5</source>
        <translation>Key pair: p = %1, q = %2, m = %3, s = %4, t = %5</translation>
    </message>
    <message>
        <source>Mit diesem Schlüssel wurde noch keine Nachricht codiert.</source>
        <translation>No message encrypted with this key pair yet.</translation>
    </message>
    <message>
        <source>Es wurde noch kein Schlüssel erzeugt und keine Nachricht codiert.</source>
        <translation>No key pair generated and no message encrypted yet.</translation>
    </message>
    <message>
        <source>Leerzeichen</source>
        <translation>space</translation>
    </message>
    <message>
        <source>1 Zeile kopiert</source>
        <translation>1 row copied</translation>
    </message>
    <message>
        <source>%1 Zeilen kopiert</source>
        <translation>%1 rows copied</translation>
    </message>
    <message>
        <source>Öffentlicher Schlüssel: m = %1, s = %2</source>
        <translation>Public key: m = %1, s = %2</translation>
    </message>
    <message>
        <source>&amp;Rechenweg dieses Blocks</source>
        <translation>&amp;Worked steps of this block</translation>
    </message>
</context>
<context>
    <name>TArbeitsblatt</name>
    <message>
        <source>dd.MM.yyyy</source>
        <extracomment>The date on a worksheet, as a QDate format.</extracomment>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Arbeitsblatt: Enigma ohne Steckbrett</source>
        <translation>Worksheet: the Enigma without plugboard</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Ausgangsstellung der Walzen: %1</source>
        <translation>Rotor start position: %1</translation>
    </message>
    <message>
        <source>Ein Signal, das in Zeile r einer Walze eintritt, verlässt sie als der Buchstabe in Zeile r; auf dem Rückweg tritt es in der Zeile aus, in der sein Buchstabe steht. Der Reflektor verbindet die Buchstaben jedes Paares.</source>
        <translation>A signal that enters a rotor in row r leaves it as the letter in row r; on the way back it leaves in the row where its letter stands. The reflector joins the letters of each pair.</translation>
    </message>
    <message>
        <source>Walze %1</source>
        <translation>Rotor %1</translation>
    </message>
    <message>
        <source>Reflektor</source>
        <translation>Reflector</translation>
    </message>
    <message>
        <source>Der Weg des Signals und das Weiterdrehen</source>
        <translation>The signal&apos;s path and the stepping</translation>
    </message>
    <message>
        <source>Taste – Walze 1 – Walze 2 – gerade durch Walze 3 – Reflektor – Walze 2 zurück – Walze 1 zurück – Lampe. Ein Buchstabe wird so codiert, und der Code auf demselben Weg wieder decodiert.</source>
        <translation>Key – rotor 1 – rotor 2 – straight through rotor 3 – reflector – rotor 2 back – rotor 1 back – lamp. A letter is encrypted this way, and its code decrypted again along the same path.</translation>
    </message>
    <message>
        <source>Vor jedem Buchstaben außer dem ersten rückt Walze 1 um eine Zeile weiter: Jeder Buchstabe ihrer rechten Spalte steht dann eine Zeile höher, der aus Zeile A kommt nach Zeile Z. Nach je 26 Schritten von Walze 1 rückt Walze 2 ebenso weiter, nach je 26 Schritten von Walze 2 die Walze 3.</source>
        <translation>Before every letter but the first, rotor 1 moves on by one row: each letter of its right-hand column then stands one row higher, and the one from row A goes to row Z. After every 26 steps of rotor 1, rotor 2 moves on in the same way, and after every 26 steps of rotor 2, rotor 3.</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Denkt euch eine Nachricht aus und schreibt sie in die oberen Kästchen. Codiert sie mit den Tabellen von der Ausgangsstellung %1 aus und schreibt jeden Code in das Kästchen darunter.</source>
        <translation>Make up a message and write it in the upper boxes. Encrypt it with the tables from the start position %1 and write each code in the box below.</translation>
    </message>
    <message>
        <source>Decodiere die Nachricht: Tippe ihre Buchstaben einen nach dem anderen mit den Tabellen von der Ausgangsstellung %1 aus ein und schreibe den Buchstaben der Lampe in das Kästchen darunter.</source>
        <translation>Decrypt the message: type its letters one after another with the tables from the start position %1 and write the lamp&apos;s letter in the box below.</translation>
    </message>
    <message>
        <source>Lösung</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Der Weg jedes Buchstabens: die Stellung der Walzen (ihre Buchstaben in Zeile A) und die Zeile, in der das Signal jede Station durchläuft.</source>
        <translation>The path of each letter: the position of the rotors (their letters in row A) and the row in which the signal passes each station.</translation>
    </message>
    <message>
        <source>Signalweg jedes Buchstabens</source>
        <translation>Signal path of each letter</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Stellung</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Taste</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Walze 2</source>
        <translation>Rotor 2</translation>
    </message>
    <message>
        <source>Walze 3</source>
        <translation>Rotor 3</translation>
    </message>
    <message>
        <source>Walze 2 zurück</source>
        <translation>Rotor 2 back</translation>
    </message>
    <message>
        <source>Lampe</source>
        <translation>Lamp</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponent</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Produkt</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>mod m</source>
        <translation>mod m</translation>
    </message>
    <message>
        <source>quadrieren</source>
        <translation>square</translation>
    </message>
    <message>
        <source>multiplizieren</source>
        <translation>multiply</translation>
    </message>
    <message>
        <source>Arbeitsblatt: Rivest-Schema</source>
        <translation>Worksheet: the Rivest scheme</translation>
    </message>
    <message>
        <source>Öffentlicher Schlüssel: s = %1, m = %2</source>
        <translation>Public key: s = %1, m = %2</translation>
    </message>
    <message>
        <source>Geheimer Exponent: t = %1</source>
        <translation>Secret exponent: t = %1</translation>
    </message>
    <message>
        <source>Codiere jeden Block: Seine Zahl n sind die Zeichencodes seiner Zeichen (Windows-1252), hintereinander geschrieben. Berechne c = n^s mod m und trage c in das Kästchen ein.</source>
        <translation>Encrypt each block: its number n is the character codes of its characters (Windows-1252) written one after another. Work out c = n^s mod m and write c in the box.</translation>
    </message>
    <message>
        <source>Blöcke der Nachricht</source>
        <translation>Blocks of the message</translation>
    </message>
    <message>
        <source>Zeichen</source>
        <translation>Characters</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>c = n^s mod m</source>
        <translation>c = n^s mod m</translation>
    </message>
    <message>
        <source>Decodiere jede Zahl c: Berechne n = c^t mod m, lies aus n die Zeichencodes ab (dreistellig, wenn die Ziffern mit 1 oder 2 beginnen, sonst zweistellig) und schreibe die Zeichen auf.</source>
        <translation>Decrypt each number c: work out n = c^t mod m, read the character codes off n (three digits when they begin with 1 or 2, otherwise two) and write down the characters.</translation>
    </message>
    <message>
        <source>Die codierte Nachricht</source>
        <translation>The encrypted message</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>n = c^t mod m</source>
        <translation>n = c^t mod m</translation>
    </message>
    <message>
        <source>Alle Blöcke</source>
        <translation>All blocks</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Codes</translation>
    </message>
    <message>
        <source>Rechenweg für Block 1</source>
        <translation>Worked steps for block 1</translation>
    </message>
    <message>
        <source>c = %1^%2 mod %3 von rechts nach links: Solange der Exponent gerade ist, wird quadriert und der Exponent halbiert, dann einmal multipliziert und 1 abgezogen.</source>
        <translation>c = %1^%2 mod %3 from right to left: while the exponent is even, square and halve the exponent, then multiply once and take 1 off it.</translation>
    </message>
    <message>
        <source>Codieren: c = n^s mod m</source>
        <translation>Encrypt: c = n^s mod m</translation>
    </message>
    <message>
        <source>Ergebnis: c = %1</source>
        <translation>Result: c = %1</translation>
    </message>
    <message>
        <source>n = %1^%2 mod %3 von rechts nach links: Solange der Exponent gerade ist, wird quadriert und der Exponent halbiert, dann einmal multipliziert und 1 abgezogen.</source>
        <translation>n = %1^%2 mod %3 from right to left: while the exponent is even, square and halve the exponent, then multiply once and take 1 off it.</translation>
    </message>
    <message>
        <source>Decodieren: n = c^t mod m</source>
        <translation>Decrypt: n = c^t mod m</translation>
    </message>
    <message>
        <source>Ergebnis: n = %1, die Zeichen %2</source>
        <translation>Result: n = %1, the characters %2</translation>
    </message>
    <message>
        <source>%1 – Seite %2</source>
        <translation>%1 – page %2</translation>
    </message>
    <message>
        <source>Das Blatt ließ sich nicht zeichnen.</source>
        <translation>The sheet could not be drawn.</translation>
    </message>
    <message>
        <source>Arbeitsblatt-%1-%2.pdf</source>
        <extracomment>The file name the save dialog proposes; %1 is &quot;Enigma&quot; or &quot;RSA&quot;, %2 the date.</extracomment>
        <translation>Worksheet-%1-%2.pdf</translation>
    </message>
    <message>
        <source>Arbeitsblatt</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>&amp;mit Lösung</source>
        <translation>&amp;with solution</translation>
    </message>
    <message>
        <source>mit Lösung</source>
        <translation>with solution</translation>
    </message>
    <message>
        <source>&amp;ohne Lösung</source>
        <translation>with&amp;out solution</translation>
    </message>
    <message>
        <source>ohne Lösung</source>
        <translation>without solution</translation>
    </message>
    <message>
        <source>Übung</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>&amp;Codieren üben</source>
        <translation>Practise &amp;encrypting</translation>
    </message>
    <message>
        <source>Codieren üben</source>
        <translation>Practise encrypting</translation>
    </message>
    <message>
        <source>D&amp;ecodieren üben</source>
        <translation>Practise &amp;decrypting</translation>
    </message>
    <message>
        <source>Decodieren üben</source>
        <translation>Practise decrypting</translation>
    </message>
    <message>
        <source>Zu diesem öffentlichen Schlüssel fehlt der geheime Exponent t.</source>
        <translation>This public key comes without the secret exponent t.</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;Print …</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Print …</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern …</source>
        <translation>&amp;Save as PDF …</translation>
    </message>
    <message>
        <source>Als PDF speichern …</source>
        <translation>Save as PDF …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt konnte nicht gedruckt werden.</source>
        <translation>The worksheet could not be printed.</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF speichern</source>
        <translation>Save the worksheet as PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt konnte nicht als „%1“ gespeichert werden: %2</source>
        <translation>The worksheet could not be saved as &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Walzenkonstellation festlegen</source>
        <translation>Set the rotors</translation>
    </message>
    <message>
        <source>Anfangskonstellation der Walzen festlegen</source>
        <translation>Set the start position of the rotors</translation>
    </message>
    <message>
        <source>Ungültige Eingabe - drei Großbuchstaben eingeben</source>
        <translation>Invalid input – enter three capital letters</translation>
    </message>
    <message>
        <source>Es wurde noch kein Schlüssel erzeugt</source>
        <translation>No key pair has been generated yet</translation>
    </message>
    <message>
        <source>Es wurde keine Nachricht eingegeben</source>
        <translation>No message has been entered</translation>
    </message>
    <message>
        <source>Das Steuerzeichen mit dem Code %1 an Stelle %2 der Nachricht kann nicht codiert werden.</source>
        <translation>The control character with the code %1 at position %2 of the message cannot be encoded.</translation>
    </message>
    <message>
        <source>Das Zeichen „%1“ an Stelle %2 der Nachricht kann nicht codiert werden. Erlaubt sind die Zeichen des westeuropäischen Zeichensatzes Windows-1252.</source>
        <translation>The character &quot;%1&quot; at position %2 of the message cannot be encoded. Only the characters of the Western European character set Windows-1252 are allowed.</translation>
    </message>
    <message>
        <source>Es wurde keine Nachricht codiert</source>
        <translation>No message has been encrypted</translation>
    </message>
    <message>
        <source>Der Empfänger wählt die Primzahlen p und q, bestimmt m = p*q, ein zu (p-1)*(q-1) teilerfremdes t und ein s mit der Eigenschaft, dass t*s bei der Division durch (p-1)*(q-1) den Rest 1 lässt. Der Empfänger veröffentlicht m und s.</source>
        <translation>The receiver chooses the primes p and q, works out m = p*q, a number t coprime to (p-1)*(q-1) and a number s such that t*s leaves the remainder 1 when divided by (p-1)*(q-1). The receiver publishes m and s.</translation>
    </message>
    <message>
        <source>Für den ersten Nachrichtenblock = &quot;%1&quot; sei das Verfahren erläutert: Jeder Buchstabe dieses Blocks wird durch seinen ASCII-Code ersetzt. Man erhält &quot;%2&quot;. Diese Zahl wird mit s potenziert und das Ergebnis modulo m berechnet. Man erhält nun: &quot;%3&quot; (Es muss m größer als %2 sein). Diese Zahl kann nur mit Kenntnis des geheimen Schlüssels decodiert werden. Ohne diese Kenntnis ist eine Faktorisierung von m notwendig, was bei sehr großen Primzahlen praktisch unmöglich ist.</source>
        <translation>The first message block = &quot;%1&quot; shows how it works: each letter of this block is replaced by its character code. This gives &quot;%2&quot;. This number is raised to the power s and the result is taken modulo m. This now gives: &quot;%3&quot; (m must be larger than %2). Only someone who knows the private key can decrypt this number. Without it, m would have to be split into its prime factors, which is practically impossible for very large primes.</translation>
    </message>
    <message>
        <source>Für den ersten codierten Block = &quot;%1&quot; sei die Decodierung erläutert: Dieser Block wird mit t potenziert und das Ergebnis modulo m berechnet. Man erhält &quot;%2&quot;. Dies ist eine Folge von ASCII-Codes. Der zugehörige Nachrichtenblock ist dann &quot;%3&quot;.</source>
        <translation>The first encrypted block = &quot;%1&quot; shows how decryption works: this block is raised to the power t and the result is taken modulo m. This gives &quot;%2&quot;. This is a sequence of character codes. The matching message block is then &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Seiten</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Enigma ohne Steckbrett</source>
        <translation>Enigma without a plugboard</translation>
    </message>
    <message>
        <source>Rivest-Schema</source>
        <translation>Rivest scheme</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Hinweise</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Trennlinie</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Neue Walzenstellung/ Neue Nachricht</source>
        <translation>New start position / new message</translation>
    </message>
    <message>
        <source>Walzen auf die Ausgangskonstellation der letzten Nachricht zurücksetzen/ Neue Nachricht</source>
        <translation>Reset the rotors to the start position of the last message / new message</translation>
    </message>
    <message>
        <source>Walzenausgangsstellung der aktuellen Nachricht:</source>
        <translation>Start position of the current message:</translation>
    </message>
    <message>
        <source>Walzenausgangsstellung der aktuellen Nachricht</source>
        <translation>Start position of the current message</translation>
    </message>
    <message>
        <source>Zu codierende Nachricht</source>
        <translation>Message to encrypt</translation>
    </message>
    <message>
        <source>Zeigt den eingegebenen Text an</source>
        <translation>Shows the text you typed</translation>
    </message>
    <message>
        <source>Tastaturfeld</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Lampenfeld</source>
        <translation>Lamp board</translation>
    </message>
    <message>
        <source>Kodierte Nachricht</source>
        <translation>Encrypted message</translation>
    </message>
    <message>
        <source>Zeigt den codierten Text an</source>
        <translation>Shows the encrypted text</translation>
    </message>
    <message>
        <source>Zuletzt codierte Nachricht</source>
        <translation>Last encrypted message</translation>
    </message>
    <message>
        <source>Signalweg zwischen Walze 1 und Walze 2</source>
        <translation>Signal path between rotor 1 and rotor 2</translation>
    </message>
    <message>
        <source>Signalweg zwischen Walze 2 und Walze 3</source>
        <translation>Signal path between rotor 2 and rotor 3</translation>
    </message>
    <message>
        <source>Signalweg durch den Reflektor</source>
        <translation>Signal path through the reflector</translation>
    </message>
    <message>
        <source>Walze %1</source>
        <translation>Rotor %1</translation>
    </message>
    <message>
        <source>Reflektor</source>
        <translation>Reflector</translation>
    </message>
    <message>
        <source>Schlüssel erzeugen</source>
        <translation>Generate key pair</translation>
    </message>
    <message>
        <source>Nachricht codieren</source>
        <translation>Encrypt the message</translation>
    </message>
    <message>
        <source>Nachricht decodieren</source>
        <translation>Decrypt the message</translation>
    </message>
    <message>
        <source>Geheime Schlüssel</source>
        <translation>Private key</translation>
    </message>
    <message>
        <source>Öffentliche Schlüssel</source>
        <translation>Public key</translation>
    </message>
    <message>
        <source>            P                       Q                           T</source>
        <translation>            P                       Q                           T</translation>
    </message>
    <message>
        <source>P Q T</source>
        <translation>P Q T</translation>
    </message>
    <message>
        <source>               S                                M         </source>
        <translation>               S                                M         </translation>
    </message>
    <message>
        <source>S M</source>
        <translation>S M</translation>
    </message>
    <message>
        <source>Geheime Primzahl p</source>
        <translation>Secret prime p</translation>
    </message>
    <message>
        <source>Geheime Primzahl q</source>
        <translation>Secret prime q</translation>
    </message>
    <message>
        <source>Geheimer Exponent t</source>
        <translation>Secret exponent t</translation>
    </message>
    <message>
        <source>Öffentlicher Schlüssel, Exponent s</source>
        <translation>Public key, exponent s</translation>
    </message>
    <message>
        <source>Öffentlicher Schlüssel, Modul m</source>
        <translation>Public key, modulus m</translation>
    </message>
    <message>
        <source>Nachricht</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Codierte Nachricht</source>
        <translation>Encrypted message</translation>
    </message>
    <message>
        <source>Decodierte Nachricht</source>
        <translation>Decrypted message</translation>
    </message>
    <message>
        <source>Erläuterung</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Lampe %1</source>
        <translation>Lamp %1</translation>
    </message>
    <message>
        <source>Ausgangsstellung %1, neue Nachricht</source>
        <translation>Start position %1, new message</translation>
    </message>
    <message>
        <source>… (gekürzt)</source>
        <translation>… (shortened)</translation>
    </message>
    <message>
        <source>Schlüssel: p %1, q %2, t %3, s %4, m %5</source>
        <translation>Key pair: p %1, q %2, t %3, s %4, m %5</translation>
    </message>
    <message>
        <source>Codierte Nachricht: %1</source>
        <translation>Encrypted message: %1</translation>
    </message>
    <message>
        <source>Decodierte Nachricht: %1</source>
        <translation>Decrypted message: %1</translation>
    </message>
    <message>
        <source>Taste %1 – Walze 1, Zeile %2 – Walze 2, Zeile %3 – Walze 3 gerade durch, Zeile %4 – Reflektor, Zeile %5 – Walze 3 gerade durch, Zeile %5 – Walze 2, Zeile %6 – Walze 1, Zeile %7 – Lampe %8</source>
        <translation>Key %1 – Rotor 1, row %2 – Rotor 2, row %3 – Rotor 3 straight through, row %4 – Reflector, row %5 – Rotor 3 straight through, row %5 – Rotor 2, row %6 – Rotor 1, row %7 – Lamp %8</translation>
    </message>
    <message>
        <source>Alle Blöcke anzeigen</source>
        <translation>Show all blocks</translation>
    </message>
    <message>
        <source>Nächste Seite</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Vorige Seite</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Lampen %1</source>
        <translation>Lamps %1</translation>
    </message>
    <message>
        <source>Die Zwischenablage enthält keine Buchstaben.</source>
        <translation>The clipboard holds no letters.</translation>
    </message>
    <message>
        <source>Die Zwischenablage enthält %1 Zeichen; eingetippt werden höchstens %2: nichts wurde eingetippt.</source>
        <translation>The clipboard holds %1 characters; at most %2 can be typed: nothing was typed.</translation>
    </message>
    <message>
        <source>Das %1. Zeichen, ‚%2‘, ist kein Buchstabe von A bis Z: nichts wurde eingetippt.</source>
        <translation>Character %1, &apos;%2&apos;, is not a letter from A to Z: nothing was typed.</translation>
    </message>
    <message>
        <source>Das %1. Zeichen, U+%2, ist kein Buchstabe von A bis Z: nichts wurde eingetippt.</source>
        <translation>Character %1, U+%2, is not a letter from A to Z: nothing was typed.</translation>
    </message>
    <message>
        <source>1 Buchstabe eingetippt: %1</source>
        <translation>1 letter typed: %1</translation>
    </message>
    <message>
        <source>%1 Buchstaben eingetippt: %2</source>
        <translation>%1 letters typed: %2</translation>
    </message>
    <message>
        <source>Eintippen aus der Zwischenablage</source>
        <translation>Type from the clipboard</translation>
    </message>
    <message>
        <source>In Fünfergruppen kopieren</source>
        <translation>Copy in groups of five</translation>
    </message>
    <message>
        <source>Taste %1: hinein in Walze 1, Zeile %2</source>
        <translation>Key %1: into rotor 1, row %2</translation>
    </message>
    <message>
        <source>Walze 1: in Zeile %1 steht %2, weiter in Walze 2, Zeile %2</source>
        <translation>Rotor 1: row %1 holds %2, on into rotor 2, row %2</translation>
    </message>
    <message>
        <source>Walze 2: in Zeile %1 steht %2, weiter in Walze 3, Zeile %2</source>
        <translation>Rotor 2: row %1 holds %2, on into rotor 3, row %2</translation>
    </message>
    <message>
        <source>Walze 3: gerade durch, Zeile %1</source>
        <translation>Rotor 3: straight through, row %1</translation>
    </message>
    <message>
        <source>Reflektor: %1 wird zu %2, zurück in Zeile %2</source>
        <translation>Reflector: %1 becomes %2, back in row %2</translation>
    </message>
    <message>
        <source>Walze 2 zurück: %1 steht in Zeile %2, weiter in Walze 1, Zeile %2</source>
        <translation>Rotor 2 back: %1 stands in row %2, on into rotor 1, row %2</translation>
    </message>
    <message>
        <source>Walze 1 zurück: %1 steht in Zeile %2</source>
        <translation>Rotor 1 back: %1 stands in row %2</translation>
    </message>
    <message>
        <source>Station des Signalwegs</source>
        <translation>Station of the signal path</translation>
    </message>
    <message>
        <source>Signalweg Schritt für Schritt: an</source>
        <translation>Signal path step by step: on</translation>
    </message>
    <message>
        <source>Signalweg Schritt für Schritt: aus</source>
        <translation>Signal path step by step: off</translation>
    </message>
    <message>
        <source>Signalweg Schritt für Schritt zeigen</source>
        <translation>Show the signal path step by step</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Zeile</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Buchstabe</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Zeile %1, Buchstabe %2</source>
        <translation>Row %1, letter %2</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Im Feld %1 steht keine ganze Zahl: ‚%2‘.</source>
        <translation>Field %1 does not hold a whole number: &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Es wurden keine Zahlen eingegeben.</source>
        <translation>No numbers have been entered.</translation>
    </message>
    <message>
        <source>Zu einem öffentlichen Schlüssel gehören s und m.</source>
        <translation>A public key needs both s and m.</translation>
    </message>
    <message>
        <source>Aus diesen Angaben lässt sich kein Schlüssel bilden: nötig sind p, q und t oder s, oder s und m.</source>
        <translation>These numbers do not make a key: give p, q and t or s, or s and m.</translation>
    </message>
    <message>
        <source>Die Zahl %1 im Feld %2 ist zu groß: erlaubt sind Zahlen bis %3.</source>
        <translation>The number %1 in field %2 is too large: numbers up to %3 are allowed.</translation>
    </message>
    <message>
        <source>%1 ist keine Primzahl.</source>
        <translation>%1 is not a prime.</translation>
    </message>
    <message>
        <source>%1 ist keine Primzahl: %1 = %2 · %3.</source>
        <translation>%1 is not a prime: %1 = %2 · %3.</translation>
    </message>
    <message>
        <source>p und q müssen verschieden sein (beide %1).</source>
        <translation>p and q must differ (both are %1).</translation>
    </message>
    <message>
        <source>m = %1 ist zu klein: m muss größer als 255 sein, damit jeder Zeichencode kleiner als m ist.</source>
        <translation>m = %1 is too small: m must be greater than 255, so that every character code is below m.</translation>
    </message>
    <message>
        <source>p · q = %1 ist zu groß: m muss kleiner als 2³¹ = %2 sein.</source>
        <translation>p · q = %1 is too large: m must be below 2³¹ = %2.</translation>
    </message>
    <message>
        <source>m = %1 ist nicht p · q = %2.</source>
        <translation>m = %1 is not p · q = %2.</translation>
    </message>
    <message>
        <source>%1 muss zwischen %2 und %3 liegen.</source>
        <translation>%1 must lie between %2 and %3.</translation>
    </message>
    <message>
        <source>%1 = %2 und (p − 1)·(q − 1) = %3 haben den gemeinsamen Teiler %4.</source>
        <translation>%1 = %2 and (p − 1)·(q − 1) = %3 have the common divisor %4.</translation>
    </message>
    <message>
        <source>s · t mod %1 ist %2, nicht 1: s und t gehören nicht zusammen.</source>
        <translation>s · t mod %1 is %2, not 1: s and t do not belong together.</translation>
    </message>
    <message>
        <source>&amp;p</source>
        <translation>&amp;p</translation>
    </message>
    <message>
        <source>Primzahl p</source>
        <translation>Prime p</translation>
    </message>
    <message>
        <source>&amp;q</source>
        <translation>&amp;q</translation>
    </message>
    <message>
        <source>Primzahl q</source>
        <translation>Prime q</translation>
    </message>
    <message>
        <source>&amp;t</source>
        <translation>&amp;t</translation>
    </message>
    <message>
        <source>&amp;s</source>
        <translation>&amp;s</translation>
    </message>
    <message>
        <source>Öffentlicher Exponent s</source>
        <translation>Public exponent s</translation>
    </message>
    <message>
        <source>&amp;m</source>
        <translation>&amp;m</translation>
    </message>
    <message>
        <source>Modul m</source>
        <translation>Modulus m</translation>
    </message>
    <message>
        <source>Schlüssel eingeben</source>
        <translation>Enter a key</translation>
    </message>
    <message>
        <source>Geben Sie p, q und t oder s ein (m darf leer bleiben), oder für einen fremden öffentlichen Schlüssel nur s und m.</source>
        <translation>Enter p, q and t or s (m may stay empty), or only s and m for someone else&apos;s public key.</translation>
    </message>
    <message>
        <source>Öffentlicher Schlüssel: s %1, m %2</source>
        <translation>Public key: s %1, m %2</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Weil die Zahl eines Blocks kleiner als m sein muss, ist bei m = %1 jeder Block nur ein Zeichen lang: Schon zwei Zeichen können die Zahl 255255 ergeben, ein Zeichen höchstens 255.</source>
        <translation>Because the number of a block must be below m, with m = %1 every block is only one character long: two characters can already make the number 255255, one character at most 255.</translation>
    </message>
    <message>
        <source>Weil die Zahl eines Blocks kleiner als m sein muss, hat bei m = %1 ein Block höchstens zwei Zeichen: Drei Zeichen können die Zahl 255255255 ergeben, zwei höchstens 255255.</source>
        <translation>Because the number of a block must be below m, with m = %1 a block has at most two characters: three characters can make the number 255255255, two at most 255255.</translation>
    </message>
    <message>
        <source>Ein Block hat bis zu drei Zeichen: Auch die größte Zahl dreier Zeichen, 255255255, ist kleiner als m = %1.</source>
        <translation>A block has up to three characters: even the largest number of three characters, 255255255, is below m = %1.</translation>
    </message>
    <message>
        <source>Eingegeben wurde ein fremder öffentlicher Schlüssel: s = %1 und m = %2. Mit ihm lässt sich eine Nachricht codieren, aber nicht decodieren: Den geheimen Exponenten t kennt nur der Besitzer des Schlüssels, und ihn zu berechnen erfordert die Zerlegung von m in p und q. </source>
        <translation>Someone else&apos;s public key was entered: s = %1 and m = %2. With it a message can be encrypted, but not decrypted: only the owner of the key knows the secret exponent t, and working it out needs m split into p and q. </translation>
    </message>
    <message>
        <source>m = p*q = %1</source>
        <translation>m = p*q = %1</translation>
    </message>
    <message>
        <source>der geheime Exponent t = %1</source>
        <translation>the secret exponent t = %1</translation>
    </message>
    <message>
        <source>der öffentliche Exponent s = %1</source>
        <translation>the public exponent s = %1</translation>
    </message>
    <message>
        <source>Eingegeben wurden %1.</source>
        <translation>Entered: %1.</translation>
    </message>
    <message>
        <source>Berechnet wurde %1.</source>
        <translation>Computed: %1.</translation>
    </message>
    <message>
        <source>Berechnet wurden %1.</source>
        <translation>Computed: %1.</translation>
    </message>
    <message>
        <source>s und t gehören zusammen: s*t lässt bei der Division durch (p-1)*(q-1) = %1 den Rest 1. Der Empfänger veröffentlicht m und s; p, q und t bleiben geheim.</source>
        <translation>s and t belong together: s*t leaves the remainder 1 when divided by (p-1)*(q-1) = %1. The receiver publishes m and s; p, q and t stay secret.</translation>
    </message>
    <message>
        <source>Decodieren kann nur, wer den geheimen Exponenten t kennt: zu diesem öffentlichen Schlüssel fehlt er.</source>
        <translation>Only the owner of the secret exponent t can decrypt: this public key comes without it.</translation>
    </message>
    <message>
        <source>Die %1. Zahl der codierten Nachricht, ‚%2‘, ist keine ganze Zahl.</source>
        <translation>Number %1 of the encrypted message, &apos;%2&apos;, is not a whole number.</translation>
    </message>
    <message>
        <source>Die %1. Zahl, %2, liegt nicht zwischen 1 und m − 1 = %3.</source>
        <translation>Number %1, %2, does not lie between 1 and m − 1 = %3.</translation>
    </message>
    <message>
        <source>Rechenweg anzeigen</source>
        <translation>Show the worked steps</translation>
    </message>
    <message>
        <source>Arbeitsblatt gespeichert: %1</source>
        <translation>Worksheet saved: %1</translation>
    </message>
    <message>
        <source>Arbeitsblatt gedruckt</source>
        <translation>Worksheet printed</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken oder als PDF speichern</source>
        <translation>Print a worksheet or save it as PDF</translation>
    </message>
</context>
<context>
    <name>THinweise</name>
    <message>
        <source>Hinweise</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>TRechenweg</name>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Alles &amp;auswählen</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>Rechenweg</source>
        <translation>Worked steps</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>φ</source>
        <translation>φ</translation>
    </message>
    <message>
        <source>Schlüssel: erweiterter euklidischer Algorithmus</source>
        <translation>Key: extended Euclidean algorithm</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Anzahl der Blöcke</source>
        <translation>Number of blocks</translation>
    </message>
    <message>
        <source>Codieren: c = n^s mod m</source>
        <translation>Encrypt: c = n^s mod m</translation>
    </message>
    <message>
        <source>Decodieren: n&apos; = c^t mod m</source>
        <translation>Decrypt: n&apos; = c^t mod m</translation>
    </message>
    <message>
        <source>Es wurde noch kein Schlüssel erzeugt</source>
        <translation>No key pair has been generated yet</translation>
    </message>
    <message>
        <source>Ohne p und q lässt sich φ nicht berechnen.</source>
        <translation>Without p and q, φ cannot be computed.</translation>
    </message>
    <message>
        <source>φ = (p − 1)·(q − 1) = (%1 − 1)·(%2 − 1) = %3·%4 = %5</source>
        <translation>φ = (p − 1)·(q − 1) = (%1 − 1)·(%2 − 1) = %3·%4 = %5</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Remainder</translation>
    </message>
    <message>
        <source>Faktor von φ</source>
        <translation>Factor of φ</translation>
    </message>
    <message>
        <source>Faktor von s</source>
        <translation>Factor of s</translation>
    </message>
    <message>
        <source>Faktor von t</source>
        <translation>Factor of t</translation>
    </message>
    <message>
        <source>Quotient</source>
        <translation>Quotient</translation>
    </message>
    <message>
        <source>von %1</source>
        <translation>of %1</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponent</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Produkt</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>mod m</source>
        <translation>mod m</translation>
    </message>
    <message>
        <source>quadrieren</source>
        <translation>square</translation>
    </message>
    <message>
        <source>multiplizieren</source>
        <translation>multiply</translation>
    </message>
    <message>
        <source>Block %1: n = %2, s = %3, m = %4, c = %5</source>
        <translation>Block %1: n = %2, s = %3, m = %4, c = %5</translation>
    </message>
    <message>
        <source>Mit diesem Schlüssel wurde noch keine Nachricht codiert.</source>
        <translation>No message encrypted with this key pair yet.</translation>
    </message>
    <message>
        <source>Dieser Block wurde nicht mit diesem Schlüssel codiert.</source>
        <translation>This block was not encrypted with this key pair.</translation>
    </message>
    <message>
        <source>Zu diesem öffentlichen Schlüssel fehlt der geheime Exponent t: decodieren kann nur sein Besitzer.</source>
        <translation>This public key comes without the secret exponent t: only its owner can decrypt.</translation>
    </message>
    <message>
        <source>Block %1: c = %2, t = %3, m = %4, n&apos; = %5</source>
        <translation>Block %1: c = %2, t = %3, m = %4, n&apos; = %5</translation>
    </message>
    <message>
        <source>Dieser Block wurde noch nicht decodiert.</source>
        <translation>This block has not been decrypted yet.</translation>
    </message>
</context>
<context>
    <name>tk</name>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Alles auswählen</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Announcement</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Normale Größe</source>
        <translation>Actual size</translation>
    </message>
</context>
</TS>
